#include "terminal/KioskKeys.h"

#include "terminal/ExitBoxItem.h"
#include "terminal/TerminalApp.h"
#include "ui/kit/Stage.h"
#include "ui/kit/TextEntryItem.h"

#include <QApplication>
#include <QKeyEvent>

KioskKeys::KioskKeys(TerminalApp &terminal) : QObject(&terminal), m_terminal(terminal)
{
    qApp->installEventFilter(this);
}

KioskKeys::~KioskKeys()
{
    qApp->removeEventFilter(this);
}

bool KioskKeys::escape(int key)
{
    if (key != Qt::Key_Escape && key != Qt::Key_Back)
        return false;
    if (isGameScreen(m_terminal.currentScreen()))
        m_terminal.Show_exit_box(ExitBoxItem::GameHeader, ExitBoxItem::GameMessage);
    else
        m_terminal.closePagefN();
    return true;
}

void KioskKeys::switchOffContextMenu()
{
    m_terminal.stage()->setContextMenuPolicy(Qt::NoContextMenu);
    m_terminal.stage()->viewport()->setContextMenuPolicy(Qt::NoContextMenu);
}

void KioskKeys::lockDown()
{
    // The keys are the terminal's: the event filter takes Escape and Back, stops the window-close shortcut, and
    // no context menu opens anywhere (the right button still reaches the screens as a press).
    switchOffContextMenu();
    m_terminal.stage()->setAttribute(Qt::WA_QuitOnClose, false);
}

bool KioskKeys::returnSignsIn(QObject *watched) const
{
    // The sign-in form as users expect it: Return signs in wherever the focus is on it (the remember-me box
    // included), not only from the two entries, which sign in by their own Return.
    Stage *stage = m_terminal.stage();
    if (!m_terminal.loginScreen() || m_terminal.exitBoxShown())
        return false;
    if (watched != stage && watched != stage->viewport())
        return false;
    const QGraphicsItem *focus = stage->stageScene()->focusItem();
    return !focus || !qobject_cast<const TextEntryItem *>(focus->toGraphicsObject());
}

bool KioskKeys::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (m_terminal.Is_Escape1(key->key()))
            return true;
        // Alt+F4 and the like belong to the terminal, not the desktop.
        if (key->key() == Qt::Key_F4 && (key->modifiers() & Qt::AltModifier))
            return true;
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && returnSignsIn(watched)) {
            m_terminal.call_loginfN();
            return true;
        }
        break;
    }
    case QEvent::ContextMenu:
        return true;
    case QEvent::Close:
        // Only the terminal's own quit closes the window.
        if (watched == m_terminal.stage() && !m_quitting) {
            event->ignore();
            return true;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
