/*
 * Stores the modules row by row in one byte array, with bounds checks on both reading and writing.
 */
#include "utils/barcodes/ModuleMatrix.h"

// One non-positive dimension zeroes both, so every later access counts as out of range.
ModuleMatrix::ModuleMatrix(int rows, int cols)
    : m_rows(rows > 0 && cols > 0 ? rows : 0), m_cols(rows > 0 && cols > 0 ? cols : 0),
      m_modules(qsizetype(m_rows) * m_cols, '\0')
{
}

int ModuleMatrix::at(int row, int col) const
{
    if (row < 0 || col < 0 || row >= m_rows || col >= m_cols)
        return 0;
    return m_modules.at(qsizetype(row) * m_cols + col);
}

void ModuleMatrix::set(int row, int col, int value)
{
    if (row < 0 || col < 0 || row >= m_rows || col >= m_cols)
        return;
    // Storing exactly 0 or 1 is what hasDark() and the equality comparison rely on.
    m_modules[qsizetype(row) * m_cols + col] = value ? 1 : 0;
}

bool ModuleMatrix::hasDark() const
{
    return m_modules.contains('\1');
}

QString ModuleMatrix::rowText(int row) const
{
    QString text;
    text.reserve(m_cols);
    for (int c = 0; c < m_cols; ++c)
        text.append(at(row, c) ? u'1' : u'0');
    return text;
}
