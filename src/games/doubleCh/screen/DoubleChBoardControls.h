#pragma once

#include "games/doubleCh/DoubleChHold.h"

#include <QObject>

class DoubleChCellItem;
class DoubleChScreen;
class DoubleChScreenItem;

// The double chance board's own controls, beside its screen: a cell, row or column held down repeats its chip
// (hold-to-repeat), the row and column headers mark their line, and the tool tip shows the stake under the
// pointer. The stakes are the board's; the screen draws the cells.
class DoubleChBoardControls : public QObject
{
    Q_OBJECT
public:
    explicit DoubleChBoardControls(DoubleChScreen &screen);

    // The screen's items were just built: the cells and headers are wired to the screen's named routines.
    void wire(DoubleChScreenItem *view);
    // A new visit: no hold, no pointer over a cell, no tip.
    void reset();

    // A cell: the press places a chip and starts its hold, the hold's repeats place more.
    void pressCell(int cell);
    void repeatCell(int cell);
    void releaseCell() { m_cellHold.stop(); }
    void takeBackCell(int cell);
    void enterCell(int cell);
    void leaveCell(int cell);
    // A row (`row` true) or column header: the same for its line of ten numbers.
    void pressLine(bool row, int line);
    void repeatLine(bool row, int line);
    void releaseLine(bool row) { hold(row).stop(); }
    void takeBackLine(bool row, int line);
    void enterLine(bool row, int line) { highlightLine(row, line, true); }
    void leaveLine(bool row, int line);

    // A cell's stake was redrawn: the tip over it follows.
    void cellShown(int cell);
    // Every header loses its mark; with `keepHovered` the one under the pointer keeps it.
    void unmarkLines(bool keepHovered = false);
    void stopHolds();
    void showToolTip(int cell);
    void hideToolTip();

private:
    DoubleChHold &hold(bool row) { return row ? m_rowHold : m_columnHold; }
    DoubleChCellItem *header(bool row, int line) const;
    void highlightLine(bool row, int line, bool on);
    void playChipCue();

    DoubleChScreen &m_screen;
    DoubleChHold m_cellHold;
    DoubleChHold m_rowHold;
    DoubleChHold m_columnHold;
    int m_hoveredCell = -1;
};
