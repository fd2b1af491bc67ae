#include "ui/kit/TextEntryItem.h"

#include "ui/kit/DevicePicture.h"
#include "ui/kit/Theme.h"

#include <QKeyEvent>
#include <QLineEdit>

TextEntryItem::TextEntryItem(const QRectF &box, const QString &placeholder, QGraphicsItem *parent)
    : QGraphicsProxyWidget(parent)
    , m_edit(new QLineEdit)
{
    m_edit->setPlaceholderText(placeholder);
    m_edit->setFont(Theme::font(box.height() * 0.42));
    m_edit->setContextMenuPolicy(Qt::NoContextMenu);
    m_edit->setAttribute(Qt::WA_TranslucentBackground);
    m_edit->setStyleSheet(QStringLiteral(
        "QLineEdit { background: #0d1526; color: #eef2fa; border: 1px solid #2d3d63; border-radius: 8px;"
        " padding: 0 12px; selection-background-color: #c98a16; }"
        "QLineEdit:focus { border: 1px solid #f2b33d; }"));
    m_edit->setFixedSize(box.size().toSize());
    setWidget(m_edit);
    setPos(box.topLeft());
    m_edit->installEventFilter(this);
    connect(m_edit, &QLineEdit::returnPressed, this, &TextEntryItem::returnPressed);
}

QString TextEntryItem::text() const
{
    return m_edit->text();
}

void TextEntryItem::setText(const QString &text)
{
    m_edit->setText(text);
}

void TextEntryItem::setPasswordMode(bool on)
{
    m_edit->setEchoMode(on ? QLineEdit::Password : QLineEdit::Normal);
    // A masked entry must not hand its text to the clipboard or to an input method's history.
    m_edit->setInputMethodHints(on ? Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText
                                   : Qt::ImhNone);
}

void TextEntryItem::setMaxLength(int length)
{
    m_edit->setMaxLength(length);
}

void TextEntryItem::focusEntry()
{
    setFocus(Qt::OtherFocusReason);
    m_edit->setFocus(Qt::OtherFocusReason);
}

bool TextEntryItem::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_edit && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            Q_EMIT tabPressed(key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier));
            return true;
        }
    }
    return QGraphicsProxyWidget::eventFilter(watched, event);
}

void TextEntryItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    // The style draws parts of the field from pictures of its own, scaled with the stage in a window of another size.
    const PictureSampling smooth(painter, true);
    QGraphicsProxyWidget::paint(painter, option, widget);
}
