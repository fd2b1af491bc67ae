#pragma once

#include <QGraphicsObject>
#include <QList>

class ButtonItem;
class DateBox;
class ResultRow;
class ScrollPaneItem;
class ServerClient;
struct InfoPageConfig;
struct InfoPageContext;
struct GameDrawsReply;

// RESULT: the draws of the day chosen with its picker.
class ResultPanel : public QGraphicsObject
{
    Q_OBJECT
public:
    static constexpr qreal Width = 1180;
    static constexpr qreal Height = 576;

    ResultPanel(const InfoPageConfig &config, ServerClient &client, const InfoPageContext &context,
                QGraphicsItem *parent);

    void setUp();
    // The tab: the list emptied and the day in select_date asked for (the tab keeps the day last picked).
    void openTab();
    void requestResults(const QString &day);
    QString selectedDay() const;
    QList<ResultRow *> rows() const { return m_rows; }
    // A day's draws have been asked for and not come yet: the empty list says nothing meanwhile.
    bool isWaiting() const { return m_waiting; }
    void clearRows();
    void closePickers();
    ScrollPaneItem *pane() const { return m_pane; }

    QRectF boundingRect() const override { return QRectF(0, 0, Width, Height); }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

Q_SIGNALS:
    void loadingStarted();
    void loadingFinished();

private:
    void takeResults(const GameDrawsReply &reply);

    const InfoPageConfig &m_config;
    ServerClient &m_client;
    const InfoPageContext &m_context;
    DateBox *m_day;
    ButtonItem *btn_view;
    ScrollPaneItem *m_pane;
    QList<ResultRow *> m_rows;
    quint64 m_serial = 0;
    bool m_waiting = false;
};
