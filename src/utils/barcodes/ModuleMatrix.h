#pragma once

#include <QByteArray>
#include <QString>

// A two-dimensional symbol: rows of modules, each 1 (dark) or 0 (light). Held flat so that a 146 x 146 symbol is
// one allocation.
class ModuleMatrix
{
public:
    ModuleMatrix() = default;
    ModuleMatrix(int rows, int cols);

    int rows() const { return m_rows; }
    int cols() const { return m_cols; }
    bool isEmpty() const { return m_rows == 0 || m_cols == 0; }
    // Out-of-range reads are light, so a caller can never read past the symbol.
    int at(int row, int col) const;
    void set(int row, int col, int value);
    // True when at least one module is dark.
    bool hasDark() const;
    // One text of "1" and "0" per row, for tests and diagnostics.
    QString rowText(int row) const;

    bool operator==(const ModuleMatrix &other) const = default;

private:
    int m_rows = 0;
    int m_cols = 0;
    QByteArray m_modules;
};
