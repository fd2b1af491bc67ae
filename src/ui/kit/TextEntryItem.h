#pragma once

#include <QGraphicsProxyWidget>

class QLineEdit;

// A one-line text entry on the stage (a styled QLineEdit in the scene). Password mode masks what is typed.
class TextEntryItem : public QGraphicsProxyWidget
{
    Q_OBJECT
public:
    enum { Type = UserType + 5 };

    TextEntryItem(const QRectF &box, const QString &placeholder, QGraphicsItem *parent = nullptr);

    QString text() const;
    void setText(const QString &text);
    void setPasswordMode(bool on);
    void setMaxLength(int length);
    QLineEdit *lineEdit() const { return m_edit; }
    void focusEntry();

    int type() const override { return Type; }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

Q_SIGNALS:
    void returnPressed();
    void tabPressed(bool backwards);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *m_edit;
};
