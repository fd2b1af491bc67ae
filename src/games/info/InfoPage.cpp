/*
 * Builds the information page and switches it between its tabs. A tab press goes to showTab(),
 * where selectTab() changes the tab frames and the visible panel before that panel's openTab()
 * runs; both history tabs share one panel and go through openHistory(). The panels signal back to
 * turn the loading sign on or off, and the history panel's button presses are passed on as the
 * page's own signals. The history and result panels are handed the page's config and context, so
 * setUp() must store the new context before it resets them. Hiding the page or leaving a panel
 * also gives up cached pictures.
 */
#include "games/info/InfoPage.h"

#include "games/info/HistoryPanel.h"
#include "games/info/ReportPanel.h"
#include "games/info/ResultPanel.h"
#include "games/info/RulesPanel.h"
#include "ui/kit/ButtonItem.h"
#include "ui/kit/CachedPictures.h"
#include "ui/kit/ClipItem.h"
#include "ui/kit/Controls.h"
#include "ui/kit/Theme.h"
#include "ui/kit/WindowButtons.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QtMath>

namespace {

constexpr QRectF Card(24, 20, 1232, 680);
// A panel of 1180 by 576 placed here ends at x 1230 and y 684, inside the card's right edge at
// 1256 and its bottom at 700.
constexpr QPointF PanelOrigin(50, 108);
constexpr qreal TabTop = 36;
constexpr qreal TabWidth = 200;
constexpr qreal TabHeight = 52;
constexpr qreal TabGap = 8;
constexpr int LoaderFrames = 12;

// Frame 3 is the selected look that selectTab() sets. Only the upper corners are rounded and the
// bottom edge is not inset, so the tab stands flush on the gold line that the page draws under it.
void paintTab(QPainter *p, const QRectF &box, int frame, bool hovered, bool down, const QString &label)
{
    const bool selected = frame == 3;
    const QRectF r = box.adjusted(1, 1, -1, 0);
    QPainterPath path;
    path.moveTo(r.bottomLeft());
    path.lineTo(r.left(), r.top() + 12);
    path.quadTo(r.topLeft(), QPointF(r.left() + 12, r.top()));
    path.lineTo(r.right() - 12, r.top());
    path.quadTo(r.topRight(), QPointF(r.right(), r.top() + 12));
    path.lineTo(r.bottomRight());
    path.closeSubpath();
    QColor top = selected ? QColor(0xfff7c45a) : QColor(hovered ? 0xff2c3d66 : 0xff22304f);
    QColor bottom = selected ? QColor(Theme::GoldDeep) : QColor(0xff18233d);
    if (down)
        top = top.darker(110);
    p->setPen(QPen(selected ? QColor(0xffffd98a) : QColor(Theme::Line), 1.2));
    p->setBrush(Theme::verticalGradient(r, top, bottom));
    p->drawPath(path);
    p->setPen(selected ? QColor(0xff1b1304) : QColor(hovered ? Theme::Text : Theme::GreyText));
    p->setFont(Theme::font(16, QFont::Bold));
    p->drawText(r, Qt::AlignCenter | Qt::TextSingleLine, label);
}

void paintLoader(QPainter *p, const QRectF &box, int frame)
{
    p->setRenderHint(QPainter::Antialiasing);
    p->setPen(Qt::NoPen);
    // fromRgba() keeps the alpha byte, which leaves the box slightly see-through; a QColor built
    // directly from the number would be opaque.
    p->setBrush(QColor::fromRgba(0xd0101a30));
    p->drawRoundedRect(box, 18, 18);
    const QPointF c = box.center() - QPointF(0, 12);
    for (int i = 0; i < LoaderFrames; ++i) {
        // The bright spoke walks round one step per frame; the ones behind it fade.
        const int age = (frame - 1 - i + LoaderFrames) % LoaderFrames;
        // At frame 1 spoke 0 has age 0 and full strength, spoke 11 has age 1 and alpha 0.93, and
        // spoke 1 has age 11 and alpha 0.23. Adding LoaderFrames before the remainder keeps the
        // age from going negative for frames 1 to 12.
        QColor spoke(Theme::Gold);
        spoke.setAlphaF(1.0 - age * 0.07);
        // The 90 degrees taken off put spoke 0 at the top; as y grows downwards, higher spokes
        // follow clockwise.
        const qreal a = qDegreesToRadians(i * 360.0 / LoaderFrames - 90);
        const QPointF dir(qCos(a), qSin(a));
        QPen pen(spoke, 6);
        pen.setCapStyle(Qt::RoundCap);
        p->setPen(pen);
        p->drawLine(c + dir * 14, c + dir * 28);
    }
    p->setPen(QColor(Theme::Text));
    p->setFont(Theme::font(15, QFont::DemiBold));
    p->drawText(QRectF(box.left(), box.bottom() - 34, box.width(), 26), Qt::AlignCenter, QStringLiteral("Loading…"));
}

} // namespace

// The members are built in the order they are declared, so m_config and m_context exist before the
// panels that receive them. The panels get the page's own copy of the config, not the
// constructor's argument, because the history panel keeps a reference to it. The context is still
// empty here; setUp() fills the same object later.
InfoPage::InfoPage(const InfoPageConfig &config, ServerClient &client, QGraphicsItem *parent)
    : QGraphicsObject(parent), m_config(config), m_client(client),
      result_btn(makeTab(QStringLiteral("result_btn"), QStringLiteral("RESULT"), 0)),
      history_btn(makeTab(QStringLiteral("history_btn"), QStringLiteral("GAME HISTORY"), 1)),
      unclaimed_btn(makeTab(QStringLiteral("unclaimed_btn"), QStringLiteral("UNCLAIMED TICKETS"), 2)),
      report_btn(makeTab(QStringLiteral("report_btn"), QStringLiteral("REPORT"), 3)),
      rules_btn(makeTab(QStringLiteral("rules_btn"), QStringLiteral("RULES"), 4)),
      close_btn(WindowButtons::makeClose(QStringLiteral("close_btn"), QPointF(Card.right() - 62, 34), this, 44)),
      loader_mc(new ClipItem(QRectF(0, 0, 150, 130), LoaderFrames, &paintLoader, this)),
      m_result(new ResultPanel(m_config, client, m_context, this)),
      m_history(new HistoryPanel(m_config, client, m_context, this)),
      m_report(new ReportPanel(m_config, client, m_context, this)), m_rules(new RulesPanel(m_config, this))
{
    setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton);
    setZValue(50);
    // Its own drawing changes only with its state: cached, a scroll or a hover repaints as a blit.
    setCacheMode(DeviceCoordinateCache);
    for (QGraphicsObject *panel : {static_cast<QGraphicsObject *>(m_result), static_cast<QGraphicsObject *>(m_history),
                                   static_cast<QGraphicsObject *>(m_report), static_cast<QGraphicsObject *>(m_rules)})
        panel->setPos(PanelOrigin);
    loader_mc->setObjectName(QStringLiteral("loader_mc"));
    loader_mc->setPos(Card.center() - QPointF(75, 45));
    // The loading sign is made before the panels, and at equal depth later siblings are drawn on
    // top, so it needs a higher z value to stay above them.
    loader_mc->setZValue(20);
    loader_mc->hide();

    connect(result_btn, &ButtonItem::pressed, this, [this] { showTab(InfoTab::Result); });
    connect(history_btn, &ButtonItem::pressed, this, [this] { showTab(InfoTab::GameHistory); });
    connect(unclaimed_btn, &ButtonItem::pressed, this, [this] { showTab(InfoTab::Unclaimed); });
    connect(report_btn, &ButtonItem::pressed, this, [this] { showTab(InfoTab::Report); });
    connect(rules_btn, &ButtonItem::pressed, this, [this] { showTab(InfoTab::Rules); });
    connect(close_btn, &ButtonItem::pressed, this, &InfoPage::closePage);

    connect(m_result, &ResultPanel::loadingStarted, this, [this] { setLoading(true); });
    connect(m_result, &ResultPanel::loadingFinished, this, [this] { setLoading(false); });
    connect(m_history, &HistoryPanel::loadingStarted, this, [this] { setLoading(true); });
    connect(m_history, &HistoryPanel::loadingFinished, this, [this] { setLoading(false); });
    // For the report the sign goes off as soon as the request is sent, so it does not stay up for
    // the reply.
    connect(m_report, &ReportPanel::requestSent, this, [this] { setLoading(false); });
    connect(m_history, &HistoryPanel::claimPressed, this, &InfoPage::claimPressed);
    connect(m_history, &HistoryPanel::claimAllPressed, this, &InfoPage::claimAllPressed);
    connect(m_history, &HistoryPanel::cancelPressed, this, &InfoPage::cancelPressed);
    connect(m_history, &HistoryPanel::refreshed, this, &InfoPage::refreshPressed);

    hide();
    // Sets the tab and the visible panel without calling openTab(); the page stays hidden until
    // openHistory() shows it.
    selectTab(m_config.firstTab);
}

ButtonItem *InfoPage::makeTab(const QString &name, const QString &label, int index)
{
    ButtonItem *tab = Controls::button(name, QRectF(0, 0, TabWidth, TabHeight), label, this);
    // Index 2 lands at 24 + 26 + 2 * 208 = 466. setAutoBetControlsShown() uses the same sum, so
    // the two must change together.
    tab->setPos(Card.left() + 26 + index * (TabWidth + TabGap), TabTop);
    // The label is read at each painting, so a later setLabel() shows without setting a new
    // painter.
    tab->setPainter([tab](QPainter *p, const QRectF &box, int frame, bool hovered, bool down) {
        paintTab(p, box, frame, hovered, down, tab->label());
    });
    return tab;
}

ButtonItem *InfoPage::tabButton(InfoTab tab) const
{
    switch (tab) {
    case InfoTab::Result:
        return result_btn;
    case InfoTab::GameHistory:
        return history_btn;
    case InfoTab::Unclaimed:
        return unclaimed_btn;
    case InfoTab::Report:
        return report_btn;
    case InfoTab::Rules:
        return rules_btn;
    }
    // The callers here use the result unchecked, so a tab added to InfoTab needs its own case
    // above.
    return nullptr;
}

void InfoPage::setUp(const InfoPageContext &context)
{
    // Stored first, because the history panel reads the context through a reference and must find
    // the new values when its setUp() runs.
    m_context = context;
    result_btn->setLabel(QStringLiteral("RESULT"));
    history_btn->setLabel(QStringLiteral("GAME HISTORY"));
    rules_btn->setLabel(QStringLiteral("RULES"));
    report_btn->setLabel(QStringLiteral("REPORT"));
    unclaimed_btn->setLabel(QStringLiteral("UNCLAIMED TICKETS"));
    closeDatePickers();
    m_result->setUp();
    m_history->setUp();
    m_report->setUp();
    setLoading(false);
    hide();
    // The controls are hidden only when the game's config asks for it and auto-bet is on; either
    // one alone leaves them shown.
    setAutoBetControlsShown(!(m_config.hideControlsInAutoBet && context.autoBet));
}

void InfoPage::setAutoBetControlsShown(bool shown)
{
    unclaimed_btn->setVisible(shown);
    m_history->setAutoBetControlsShown(shown);
    // The tabs close up over a hidden one.
    int slot = 0;
    for (InfoTab t : {InfoTab::Result, InfoTab::GameHistory, InfoTab::Unclaimed, InfoTab::Report, InfoTab::Rules}) {
        ButtonItem *tab = tabButton(t);
        // Visibility is asked relative to the page, since setUp() has already hidden the page and
        // isVisible() would be false for every tab. With UNCLAIMED TICKETS hidden, REPORT moves
        // from x 674 to 466 and RULES from 882 to 674.
        if (tab->isVisibleTo(this))
            tab->setPos(Card.left() + 26 + slot++ * (TabWidth + TabGap), TabTop);
    }
}

bool InfoPage::open()
{
    // A context without a bettingOpen function counts as open, so the page can be opened before
    // any check has been supplied.
    if (m_context.bettingOpen && !m_context.bettingOpen())
        return false;
    openHistory(m_config.firstTab == InfoTab::Unclaimed);
    return true;
}

// The tabs differ in what they reset. REPORT keeps the totals when selected, while the others
// clear them. REPORT and RULES turn the loading sign off themselves, as it may still be up for a
// request from the tab just left; RESULT and the history tabs leave it to their panels' signals.
void InfoPage::showTab(InfoTab tab)
{
    switch (tab) {
    case InfoTab::GameHistory:
    case InfoTab::Unclaimed:
        openHistory(tab == InfoTab::Unclaimed);
        return;
    case InfoTab::Result:
        selectTab(tab);
        m_report->clearTotals();
        closeDatePickers();
        m_result->openTab();
        return;
    case InfoTab::Report:
        selectTab(tab);
        closeDatePickers();
        // This comes before openTab() so that it cannot undo anything the panel signals while
        // opening.
        setLoading(false);
        m_report->openTab();
        return;
    case InfoTab::Rules:
        setLoading(false);
        selectTab(tab);
        m_report->clearTotals();
        closeDatePickers();
        m_rules->openTab();
        return;
    }
}

// Shared by open() and the two history tab buttons. It shows the page itself because open() starts
// from a hidden one; the other tabs are reached from buttons on a page already in view.
void InfoPage::openHistory(bool unclaimed)
{
    show();
    selectTab(unclaimed ? InfoTab::Unclaimed : InfoTab::GameHistory);
    m_report->clearTotals();
    closeDatePickers();
    m_history->openTab(unclaimed);
}

void InfoPage::selectTab(InfoTab tab)
{
    m_tab = tab;
    for (InfoTab t : {InfoTab::Result, InfoTab::GameHistory, InfoTab::Unclaimed, InfoTab::Report, InfoTab::Rules})
        tabButton(t)->setFrame(t == tab ? 3 : 1);
    // The flags are set for all four panels on each call, so exactly one is left visible whatever
    // was showing before.
    m_result->setVisible(tab == InfoTab::Result);
    m_history->setVisible(tab == InfoTab::GameHistory || tab == InfoTab::Unclaimed);
    m_report->setVisible(tab == InfoTab::Report);
    m_rules->setVisible(tab == InfoTab::Rules);
    // The panels left give their pictures back before the one shown makes its own.
    for (QGraphicsObject *panel : {static_cast<QGraphicsObject *>(m_result), static_cast<QGraphicsObject *>(m_history),
                                   static_cast<QGraphicsObject *>(m_report), static_cast<QGraphicsObject *>(m_rules)}) {
        // isVisibleTo(this) ignores whether the page itself is hidden. With isVisible(), a call on
        // a hidden page, as in the constructor, would drop the pictures of the chosen panel too.
        if (!panel->isVisibleTo(this))
            dropCachedPictures(panel);
    }
}

void InfoPage::hidePage()
{
    hide();
    // The game goes on under it, and its wheel and result make their pictures while the page is away.
    dropCachedPictures(this);
}

void InfoPage::closePage()
{
    // Hiding comes last, so the cached pictures are dropped after the pickers and lists have been
    // changed.
    closeDatePickers();
    clearLists();
    hidePage();
}

std::optional<QString> InfoPage::selectedTicket() const
{
    return m_history->selectedTicket();
}

void InfoPage::setMessage(const QString &text)
{
    m_history->setMessage(text);
}

QString InfoPage::message() const
{
    return m_history->message();
}

void InfoPage::reloadCurrentPage()
{
    // Goes to the history panel whichever tab is showing; the current tab and the page's
    // visibility are not checked.
    m_history->requestPage();
}

void InfoPage::clearLists()
{
    // The report's totals are left alone here; opening one of the other tabs clears them.
    m_result->clearRows();
    m_history->clearLists();
}

void InfoPage::closeDatePickers()
{
    m_result->closePickers();
    m_history->closePickers();
    m_report->closePickers();
}

void InfoPage::setClaimButtonsResponding(bool responding)
{
    m_history->setClaimButtonsResponding(responding);
}

bool InfoPage::claimButtonsResponding() const
{
    return m_history->claimButtonsResponding();
}

const ReportTotals &InfoPage::reportTotals() const
{
    return m_report->totals();
}

bool InfoPage::isLoading() const
{
    // Asked relative to the page, so a loading sign that was on still counts as on after
    // hidePage().
    return loader_mc->isVisibleTo(this);
}

// The last call wins and requests are not counted: after two starts, a single finish turns the
// sign off.
void InfoPage::setLoading(bool loading)
{
    loader_mc->setVisible(loading);
    if (loading)
        loader_mc->play(14, true);
    else
        loader_mc->stop();
}

QRectF InfoPage::boundingRect() const
{
    // Covers the whole stage and not just the card, so presses beside the card also land on the
    // page.
    return QRectF(0, 0, Theme::StageWidth, Theme::StageHeight);
}

void InfoPage::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setRenderHint(QPainter::Antialiasing);
    // The screen beneath stays faintly visible; the page takes every press over it.
    painter->fillRect(boundingRect(), QColor(4, 8, 18, 200));
    painter->setPen(Qt::NoPen);
    // Seven faint rounded shapes overlap into a soft shadow, darkest near the card. The largest
    // grows the card by 14 at the sides, 10 above and 20 below, so the shadow falls downwards and
    // ends at y 720.
    for (int i = 7; i >= 1; --i) {
        painter->setBrush(QColor(0, 0, 0, 18));
        const qreal d = i * 2.0;
        painter->drawRoundedRect(Card.adjusted(-d, -d + 4, d, d + 6), 20 + d, 20 + d);
    }
    painter->setPen(QPen(QColor(Theme::Line), 1.4));
    painter->setBrush(Theme::verticalGradient(Card, QColor(Theme::PanelRaised), QColor(Theme::Panel)));
    painter->drawRoundedRect(Card, 20, 20);
    // The strip under the tabs that the selected tab stands on.
    painter->setPen(QPen(QColor(Theme::Gold), 2));
    painter->drawLine(QPointF(Card.left() + 20, TabTop + TabHeight), QPointF(Card.right() - 20, TabTop + TabHeight));
    if (!m_config.title.isEmpty()) {
        painter->setPen(QColor(Theme::TextMuted));
        painter->setFont(Theme::font(13, QFont::Bold));
        // The title takes x 1104 to 1184, between the end of the fifth tab at 1082 and the close
        // button at 1194, and wraps within those 80.
        painter->drawText(QRectF(Card.left() + 1080, TabTop, 80, TabHeight), Qt::AlignCenter | Qt::TextWordWrap,
                          m_config.title);
    }
}

void InfoPage::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // The base class ignores a press on an item that can be neither moved nor selected, and the
    // press would then go on to the items below. Accepting it keeps left and right presses from
    // reaching the game's screen.
    event->accept();
}
