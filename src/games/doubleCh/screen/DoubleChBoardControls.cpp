/*
 * Turns pointer events on the board's cells and headers into bets, and keeps repeating chips,
 * header marks and the tool tip in step with them. The items and the holds' repeats are connected
 * to the screen's named routines, not straight to the press and repeat methods here. Methods that
 * take `row` serve both kinds of header and pick the hold, the header list and the board call from
 * it. Besides the holds, only the hovered cell is remembered; stakes are read from the board at
 * each use.
 */
#include "games/doubleCh/screen/DoubleChBoardControls.h"

#include "games/doubleCh/DoubleChTable.h"
#include "games/doubleCh/screen/DoubleChScreen.h"
#include "games/doubleCh/ui/DoubleChCellItem.h"
#include "games/doubleCh/ui/DoubleChScreenItem.h"
#include "games/doubleCh/ui/DoubleChTooltipItem.h"
#include "games/play/Cues.h"

DoubleChBoardControls::DoubleChBoardControls(DoubleChScreen &screen) : QObject(&screen), m_screen(screen)
{
    // The holds live as long as this object, so they are connected once here. The view's items do
    // not exist yet at this point and are connected in wire().
    connect(&m_cellHold, &DoubleChHold::repeated, &m_screen, &DoubleChScreen::double_single_timer_fn);
    connect(&m_rowHold, &DoubleChHold::repeated, &m_screen, &DoubleChScreen::doubleCh_rowTimer_fn);
    connect(&m_columnHold, &DoubleChHold::repeated, &m_screen, &DoubleChScreen::doubleCh_columnTimer_fn);
}

// Meant to run once per view: a second call on the same items would double the connections, and
// one press would then act twice.
void DoubleChBoardControls::wire(DoubleChScreenItem *view)
{
    DoubleChScreen *s = &m_screen;
    const QList<DoubleChCellItem *> cells = view->boardCells();
    // The position in the list is the cell number handed to the screen and the board, so
    // boardCells() has to keep the board's cell order. The same holds for rows and columns below.
    for (int cell = 0; cell < cells.size(); ++cell) {
        DoubleChCellItem *item = cells[cell];
        connect(item, &ButtonItem::pressed, s, [s, cell] { s->addDoubleCh_coin_fn(cell); });
        connect(item, &ButtonItem::released, s, &DoubleChScreen::stopDouble_single_timer_betting);
        connect(item, &ButtonItem::rightPressed, s, [s, cell] { s->doublCh_removingBetsfN(cell); });
        connect(item, &ButtonItem::hoverChanged, s,
                [s, cell](bool over) { over ? s->doubleCh_mouseOverfNn1(cell) : s->doubleCh_hideMouseOver1(cell); });
        // The tip follows the pointer over its cell.
        connect(item, &DoubleChCellItem::pointerMoved, this, [this, cell] {
            // Moving the pointer only shifts a tip that is already visible; it does not bring up a
            // hidden one.
            if (cell == m_hoveredCell && m_screen.m_view && m_screen.m_view->double_tooltip->isVisible())
                showToolTip(cell);
        });
    }
    const QList<DoubleChCellItem *> rows = view->rowHeaders();
    for (int row = 0; row < rows.size(); ++row) {
        connect(rows[row], &ButtonItem::pressed, s, [s, row] { s->doubleCh_row_bets_fn(row); });
        connect(rows[row], &ButtonItem::released, s, &DoubleChScreen::stopDoubleCh_row_bettingfN);
        connect(rows[row], &ButtonItem::rightPressed, s, [s, row] { s->doubleCh_RowbetRemovingfN(row); });
        connect(rows[row], &ButtonItem::hoverChanged, s,
                [s, row](bool over) { over ? s->doubleCh_rowMouseOver_fN(row) : s->doubleCh_hideRow_mouseOver1(row); });
    }
    const QList<DoubleChCellItem *> columns = view->columnHeaders();
    for (int column = 0; column < columns.size(); ++column) {
        connect(columns[column], &ButtonItem::pressed, s, [s, column] { s->doubleCh_columnBet_fn(column); });
        connect(columns[column], &ButtonItem::released, s, &DoubleChScreen::stop_doubleCh_columnBetting);
        connect(columns[column], &ButtonItem::rightPressed, s,
                [s, column] { s->doubleCh_ColumnbetRemovingfN(column); });
        connect(columns[column], &ButtonItem::hoverChanged, s, [s, column](bool over) {
            over ? s->doubleCh_column_mouseOverfN(column) : s->doubleCh_hideColumn_mouseOver1(column);
        });
    }
}

void DoubleChBoardControls::reset()
{
    hideToolTip();
    stopHolds();
    m_hoveredCell = -1;
}

void DoubleChBoardControls::stopHolds()
{
    m_cellHold.stop();
    m_rowHold.stop();
    m_columnHold.stop();
}

void DoubleChBoardControls::playChipCue()
{
    // The cue sounds whenever the balance covers the chip, also when the cell's maximum refuses it.
    DoubleChBoard &board = m_screen.board();
    // Equality counts: a chip of 10 points against a balance worth exactly 10 still sounds.
    if (Money::fromPoints(board.chipValue()) <= board.balance())
        m_screen.playCue(Cue::Coin);
}

// --- Cells -------------------------------------------------------------------------------------------------------

void DoubleChBoardControls::pressCell(int cell)
{
    if (!m_screen.board().isBettingOpen())
        return;
    // The first chip falls at once, through the same path as the repeats; the hold only supplies
    // the ones after it.
    repeatCell(cell);
    m_cellHold.start(cell);
    m_screen.showInfo(QString());
}

void DoubleChBoardControls::repeatCell(int cell)
{
    DoubleChBoard &board = m_screen.board();
    // Betting can close while the button is still down, so the repeat itself ends the hold.
    if (!board.isBettingOpen()) {
        m_cellHold.stop();
        return;
    }
    // The cue is decided on the balance as it stands before this chip is placed.
    playChipCue();
    if (board.placeChip(cell))
        m_screen.showWinText(QStringLiteral("0"));
    // Read after the placement, so the tip shows the new stake. It also appears when this chip was
    // refused but earlier ones lie on the cell.
    if (board.value(cell) > 0)
        showToolTip(cell);
}

void DoubleChBoardControls::takeBackCell(int cell)
{
    // Stopped first: with the left button still down, the next repeat would put a chip back on the
    // cell.
    m_cellHold.stop();
    m_screen.takeBack(cell);
    if (m_screen.board().value(cell) > 0)
        showToolTip(cell);
    else
        hideToolTip();
}

void DoubleChBoardControls::enterCell(int cell)
{
    // Remembered even when the cell is empty or betting is closed, so that cellShown() can raise
    // the tip once a stake appears under the pointer.
    m_hoveredCell = cell;
    if (m_screen.board().isBettingOpen() && m_screen.board().value(cell) > 0)
        showToolTip(cell);
}

void DoubleChBoardControls::leaveCell(int cell)
{
    if (m_hoveredCell == cell)
        m_hoveredCell = -1;
    // Leaving the pressed cell ends its hold.
    if (m_cellHold.target() == cell)
        m_cellHold.stop();
    hideToolTip();
    if (m_screen.board().value(cell) == 0)
        m_screen.showCell(cell);
}

void DoubleChBoardControls::cellShown(int cell)
{
    if (cell == m_hoveredCell)
        showToolTip(cell);
}

void DoubleChBoardControls::showToolTip(int cell)
{
    DoubleChScreenItem *view = m_screen.m_view;
    if (!view || !m_screen.board().isBettingOpen())
        return;
    DoubleChCellItem *item = m_screen.cellItem(cell);
    const qint64 value = m_screen.board().value(cell);
    if (!item || value <= 0)
        return;
    // At the pointer; a cell the pointer never visited (a take-back of a header) shows it at its middle.
    const QPointF at = item->pointer().value_or(item->mapToScene(item->box().center()));
    QString kind = QStringLiteral("NUMBER");
    if (item->kind() == DoubleChCellItem::Kind::Andar)
        kind = QStringLiteral("ANDAR");
    else if (item->kind() == DoubleChCellItem::Kind::Bahar)
        kind = QStringLiteral("BAHAR");
    // The last text is the stake times the cell's pay factor: were the factor 9, a stake of 50
    // would read 450.
    view->double_tooltip->showAt(at, kind, DoubleChTable::cellText(cell), QString::number(value),
                                 QString::number(value * DoubleChTable::payFactorOf(cell)));
}

void DoubleChBoardControls::hideToolTip()
{
    if (m_screen.m_view)
        m_screen.m_view->double_tooltip->hide();
}

// --- Rows and columns --------------------------------------------------------------------------------------------

DoubleChCellItem *DoubleChBoardControls::header(bool row, int line) const
{
    DoubleChScreenItem *view = m_screen.m_view;
    if (!view)
        return nullptr;
    // QList::value() gives a null pointer for a line outside the list, so callers test the result.
    return (row ? view->rowHeaders() : view->columnHeaders()).value(line);
}

void DoubleChBoardControls::pressLine(bool row, int line)
{
    DoubleChBoard &board = m_screen.board();
    // A start the board refuses leaves everything as it was: no cue, no mark, no hold.
    if (!(row ? board.startRow(line) : board.startColumn(line)))
        return;
    m_screen.playCue(Cue::Coin);
    if (DoubleChCellItem *item = header(row, line))
        item->setHighlighted(true);
    m_screen.showWinText(QStringLiteral("0"));
    hold(row).start(line);
}

void DoubleChBoardControls::repeatLine(bool row, int line)
{
    DoubleChBoard &board = m_screen.board();
    if (!board.isBettingOpen()) {
        hold(row).stop();
        return;
    }
    playChipCue();
    if (row)
        board.placeOnRow(line);
    else
        board.placeOnColumn(line);
}

void DoubleChBoardControls::takeBackLine(bool row, int line)
{
    // Ahead of the betting check, so the hold ends even when betting has closed and nothing can be
    // taken back.
    hold(row).stop();
    DoubleChBoard &board = m_screen.board();
    if (!board.isBettingOpen())
        return;
    if (DoubleChCellItem *item = header(row, line))
        item->setHighlighted(false);
    if (row)
        board.takeBackRow(line);
    else
        board.takeBackColumn(line);
}

void DoubleChBoardControls::leaveLine(bool row, int line)
{
    // Leaving the pressed header ends its hold, as for a cell: the press may still be down.
    if (hold(row).target() == line)
        hold(row).stop();
    highlightLine(row, line, false);
}

void DoubleChBoardControls::highlightLine(bool row, int line, bool on)
{
    DoubleChCellItem *item = header(row, line);
    if (!item || !m_screen.board().isBettingOpen())
        return;
    if (on) {
        if (item->frame() == 1)
            item->setHighlighted(true);
        return;
    }
    // The loop does not stop at the first empty cell, because each empty one has to be redrawn.
    // With chips on nine of ten cells, one cell is redrawn and the header loses its mark.
    bool full = true;
    for (int cell : row ? DoubleChTable::rowCells(line) : DoubleChTable::columnCells(line)) {
        if (m_screen.board().value(cell) == 0) {
            full = false;
            m_screen.showCell(cell);
        }
    }
    // A line whose ten numbers all hold chips stays marked.
    if (!full)
        item->setHighlighted(false);
}

void DoubleChBoardControls::unmarkLines(bool keepHovered)
{
    DoubleChScreenItem *view = m_screen.m_view;
    if (!view)
        return;
    for (DoubleChCellItem *item : view->rowHeaders() + view->columnHeaders()) {
        // showAmounts() passes true, so emptying the board keeps the mark of the header still
        // under the pointer.
        if (!keepHovered || !item->isHovered())
            item->setHighlighted(false);
    }
}
