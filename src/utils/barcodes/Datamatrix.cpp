/*
 * Encodes a text as an ECC 200 Data Matrix symbol. The text becomes ASCII-mode codewords, their
 * count picks the smallest fitting size, and pads and Reed-Solomon codewords fill that size.
 * Placement then spreads the codeword bits over a mapping matrix without borders, and
 * addFinderPattern cuts this into regions and draws the borders around them. These steps depend on
 * their order, since each works on the finished result of the one before.
 */
#include "utils/barcodes/Datamatrix.h"

#include "utils/barcodes/BarcodeChars.h"

#include <QVarLengthArray>

#include <algorithm>
#include <array>

namespace {

// The length fields measure the whole symbol without its light border, the mapping fields the data
// cells alone with the regions pushed together. The mapping area must hold the bits of both
// codeword counts.
struct SizeEntry
{
    int lengthRows;
    int lengthCols;
    int mappingRows;
    int mappingCols;
    int dataCWCount;
    int solomonCWCount;
    int dataRegionRows;
    int dataRegionCols;
    int regionRows;
    int regionCols;
    // Must divide solomonCWCount evenly, since the blocks get equal shares of error correction.
    // The data count need not divide: 1558 codewords go into 10 blocks.
    int interleavedBlocks;
};

// Two modules per region and direction go to the finder bars. For entry(2, 2, 14, 14, 62, 36, 1)
// the symbol is 32 by 32 and the mapping matrix 28 by 28, whose 784 cells hold the 62 + 36 = 98
// codewords.
constexpr SizeEntry entry(int regionRows, int regionCols, int dataRegionRows, int dataRegionCols, int data, int ecc,
                          int blocks)
{
    return {regionRows * (dataRegionRows + 2),
            regionCols * (dataRegionCols + 2),
            regionRows * dataRegionRows,
            regionCols * dataRegionCols,
            data,
            ecc,
            dataRegionRows,
            dataRegionCols,
            regionRows,
            regionCols,
            blocks};
}

// The ECC 200 symbol attributes: 24 squares, then 6 rectangles.
constexpr SizeEntry Sizes[] = {
    entry(1, 1, 8, 8, 3, 5, 1),        entry(1, 1, 10, 10, 5, 7, 1),      entry(1, 1, 12, 12, 8, 10, 1),
    entry(1, 1, 14, 14, 12, 12, 1),    entry(1, 1, 16, 16, 18, 14, 1),    entry(1, 1, 18, 18, 22, 18, 1),
    entry(1, 1, 20, 20, 30, 20, 1),    entry(1, 1, 22, 22, 36, 24, 1),    entry(1, 1, 24, 24, 44, 28, 1),
    entry(2, 2, 14, 14, 62, 36, 1),    entry(2, 2, 16, 16, 86, 42, 1),    entry(2, 2, 18, 18, 114, 48, 1),
    entry(2, 2, 20, 20, 144, 56, 1),   entry(2, 2, 22, 22, 174, 68, 1),   entry(2, 2, 24, 24, 204, 84, 2),
    entry(4, 4, 14, 14, 280, 112, 2),  entry(4, 4, 16, 16, 368, 144, 4),  entry(4, 4, 18, 18, 456, 192, 4),
    entry(4, 4, 20, 20, 576, 224, 4),  entry(4, 4, 22, 22, 696, 272, 4),  entry(4, 4, 24, 24, 816, 336, 6),
    entry(6, 6, 18, 18, 1050, 408, 6), entry(6, 6, 20, 20, 1304, 496, 8), entry(6, 6, 22, 22, 1558, 620, 10),
    entry(1, 1, 6, 16, 5, 7, 1),       entry(1, 2, 6, 14, 10, 11, 1),     entry(1, 1, 10, 24, 16, 14, 1),
    entry(1, 2, 10, 16, 22, 18, 1),    entry(1, 2, 14, 16, 32, 24, 1),    entry(1, 2, 14, 22, 49, 28, 1)};

// Also the index of the first rectangle. Within both groups the capacities must rise, because
// selectIndex takes the first entry that fits.
constexpr int SquareCount = 24;
constexpr int SizeCount = int(std::size(Sizes));
constexpr int MaxSquareData = 1558;
constexpr int MaxRectangularData = 49;
constexpr int MaxCodewords = 1558 + 620;

constexpr int UpperShift = 235;
constexpr int DigitPairBase = 130;
constexpr int FirstPad = 129;

// GF(256) with x^8 + x^5 + x^3 + x^2 + 1, generator 2.
constexpr int FieldPolynomial = 0x12D;

// powers[i] is 2 to the i in the field and logs is its inverse, so multiplying becomes adding
// logarithms.
struct GaloisTables
{
    std::array<quint8, 512> powers{};
    std::array<int, 256> logs{};
};

constexpr GaloisTables makeGalois()
{
    GaloisTables t;
    int x = 1;
    for (int i = 0; i < 255; ++i) {
        t.powers[i] = quint8(x);
        t.logs[x] = i;
        x <<= 1;
        if (x & 0x100)
            x ^= FieldPolynomial;
    }
    // Doubled so that a product needs no reduction of the summed logarithms.
    for (int i = 255; i < 512; ++i)
        t.powers[i] = t.powers[i - 255];
    // Zero is not a power of 2 and has no logarithm. Code that adds logarithms must test for it
    // first, or the index would point at a wrong product.
    t.logs[0] = -1;
    return t;
}

constexpr GaloisTables Galois = makeGalois();

int champGaloisMult(int a, int b)
{
    if (a == 0 || b == 0)
        return 0;
    // Logarithms reach 254, so the index is at most 508 and stays inside the doubled table.
    return Galois.powers[Galois.logs[a] + Galois.logs[b]];
}

// Multiplies a by 2 to the given power.
int champGaloisDoub(int a, int power)
{
    if (a == 0)
        return 0;
    if (power == 0)
        return a;
    return Galois.powers[(Galois.logs[a] + power) % 255];
}

int champGaloisSum(int a, int b)
{
    return a ^ b;
}

using Codewords = QVarLengthArray<quint8, 256>;

// Two digits share a codeword: "12A" gives 130 + 12 = 142 and 65 + 1 = 66. Codes 128 to 255 take
// two codewords, so 233 gives 235 and 106; higher codes are refused. A true result may come with a
// list cut off at 1559 or 1560 codewords, which selectIndex then rejects.
bool encodeDataCodeWordsASCII(const QString &text, Codewords &out)
{
    const qsizetype n = text.size();
    // The extra two leave room for a shifted character added when the list already holds 1558.
    out.reserve(qMin<qsizetype>(n + 1, MaxSquareData + 2));
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text.at(i).unicode();
        if (c > 255)
            return false;
        if (c > 127) {
            out.append(UpperShift);
            out.append(quint8(c - 127));
        } else if (BarcodeChars::isDigit(QChar(c)) && i + 1 < n && BarcodeChars::isDigit(text.at(i + 1))) {
            out.append(quint8(DigitPairBase + (c - u'0') * 10 + BarcodeChars::digitValue(text.at(i + 1))));
            ++i;
        } else {
            out.append(quint8(c + 1));
        }
        // Past the largest symbol nothing can be drawn; stop early rather than encode a huge text in full.
        if (out.size() > MaxSquareData)
            return true;
    }
    return true;
}

// Returns the first entry with enough data capacity, or -1 for no codewords or too many. Four
// codewords skip the square for 3 and take the one for 5.
int selectIndex(qsizetype count, bool rectangular)
{
    if (count < 1 || count > (rectangular ? MaxRectangularData : MaxSquareData))
        return -1;
    for (int i = rectangular ? SquareCount : 0; i < (rectangular ? SizeCount : SquareCount); ++i) {
        if (Sizes[i].dataCWCount >= count)
            return i;
    }
    return -1;
}

// Fills up to capacity; a full list stays as it is. The first pad is a plain 129, later ones vary
// with their position p, counted from 1. "A" in the smallest square gives 66, 129 and then, for p
// = 3, 129 + 447 mod 253 + 1 = 324, less 254 = 70.
void addPadCW(Codewords &codewords, int capacity)
{
    if (codewords.size() < capacity)
        codewords.append(FirstPad);
    for (int p = int(codewords.size()) + 1; p <= capacity; ++p) {
        int pad = FirstPad + ((149 * p) % 253) + 1;
        // The sum lies between 130 and 382, so one subtraction brings it into 1 to 254.
        if (pad > 254)
            pad -= 254;
        codewords.append(quint8(pad));
    }
}

// The coefficients of prod(x + 2^i), i = 1..e, lowest degree first; the leading 1 is left implicit.
QVarLengthArray<int, 68> calculSolFactorTable(int e)
{
    // One place more than is returned, for the leading 1 that the last resize drops. With e = 2
    // the product is x^2 + 6x + 8, and the result is 8, 6.
    QVarLengthArray<int, 68> factors(e + 1);
    std::fill(factors.begin(), factors.end(), 0);
    factors[0] = 1;
    for (int i = 1; i <= e; ++i) {
        const int root = champGaloisDoub(1, i);
        // Runs downward so that factors[j - 1] still holds its value from before this root was
        // multiplied in.
        for (int j = i; j >= 1; --j)
            factors[j] = champGaloisSum(factors[j - 1], champGaloisMult(factors[j], root));
        factors[0] = champGaloisMult(factors[0], root);
    }
    factors.resize(e);
    return factors;
}

// Appends the remainder of a polynomial division for each block. The register reg shifts by one
// place per data codeword and ends up holding that block's check codewords. The data must already
// be padded to dataCWCount.
void addReedSolomonCW(Codewords &codewords, const SizeEntry &size)
{
    const int blocks = size.interleavedBlocks;
    const int data = size.dataCWCount;
    const int e = size.solomonCWCount / blocks;
    const QVarLengthArray<int, 68> factors = calculSolFactorTable(e);
    QVarLengthArray<int, 68> factorLogs(e);
    for (int k = 0; k < e; ++k)
        factorLogs[k] = Galois.logs[factors[k]];

    codewords.resize(data + size.solomonCWCount);
    QVarLengthArray<int, 68> reg(e);
    for (int block = 0; block < blocks; ++block) {
        std::fill(reg.begin(), reg.end(), 0);
        // Blocks take codewords in turn: with two blocks, block 0 reads 0, 2, 4 and block 1 reads
        // 1, 3, 5. The check codewords are interleaved the same way behind the data.
        for (int j = block; j < data; j += blocks) {
            const int feedback = codewords[j] ^ reg[0];
            const int feedbackLog = feedback ? Galois.logs[feedback] : -1;
            for (int k = 0; k < e; ++k) {
                // Read before reg[k] is overwritten; since k rises, reg[k + 1] is still the old
                // value.
                const int next = k + 1 < e ? reg[k + 1] : 0;
                // reg[k] holds the coefficient of x^(e-1-k); it meets the generator's coefficient of the same
                // degree.
                const int gLog = factorLogs[e - 1 - k];
                // A negative logarithm stands for a zero factor, whose product adds nothing, so
                // the register just shifts.
                reg[k] = (feedbackLog < 0 || gLog < 0) ? next : next ^ Galois.powers[feedbackLog + gLog];
            }
        }
        for (int k = 0; k < e; ++k)
            codewords[data + block + k * blocks] = quint8(reg[k]);
    }
}

// The placement walk over the mapping matrix. Each cell holds its bit in bit 0 and "placed" in bit 1.
class Placement
{
public:
    // Keeps a reference to the codewords, so the caller's list must outlive this object and stay
    // unchanged during run().
    Placement(int rows, int cols, const Codewords &codewords) : m_rows(rows), m_cols(cols), m_codewords(codewords)
    {
        m_cells.resize(rows * cols);
        std::fill(m_cells.begin(), m_cells.end(), quint8(0));
    }

    // Walks the matrix in diagonals, up to the right and then down to the left, two cells at a
    // time, starting at row 4, column 0. A shape is drawn where its anchor cell is inside and
    // still free. The corner shapes are tried before the upward pass, as their cells must be taken
    // before the walk reaches them.
    void run()
    {
        // Here the codewords leave four cells over: a 10 by 10 matrix has 100 cells for 12 * 8 =
        // 96 bits. The lower right corner gets a fixed checker pattern instead.
        if ((m_rows * m_cols) % 8 == 4) {
            setFixed(m_rows - 2, m_cols - 2, 1);
            setFixed(m_rows - 1, m_cols - 1, 1);
            setFixed(m_rows - 1, m_cols - 2, 0);
            setFixed(m_rows - 2, m_cols - 1, 0);
        }
        int row = 4;
        int col = 0;
        do {
            if (row == m_rows && col == 0)
                patternShapeSpecial1();
            else if (row == m_rows - 2 && col == 0 && m_cols % 4 != 0)
                patternShapeSpecial2();
            else if (row == m_rows - 2 && col == 0 && m_cols % 8 == 4)
                patternShapeSpecial3();
            else if (row == m_rows + 4 && col == 2 && m_cols % 8 == 0)
                patternShapeSpecial4();
            do {
                // The range tests must precede placed(), because the walk also steps outside the
                // matrix, where there is no cell to read.
                if (row < m_rows && col >= 0 && !placed(row, col))
                    patternShapeStandard(row, col);
                row -= 2;
                col += 2;
            } while (row >= 0 && col < m_cols);
            row += 1;
            col += 3;
            do {
                if (row >= 0 && col < m_cols && !placed(row, col))
                    patternShapeStandard(row, col);
                row += 2;
                col -= 2;
            } while (row < m_rows && col >= 0);
            row += 3;
            col += 1;
        } while (row < m_rows || col < m_cols);
    }

    int bit(int row, int col) const { return m_cells[row * m_cols + col] & 1; }

private:
    bool placed(int row, int col) const { return m_cells[row * m_cols + col] & 2; }

    void setFixed(int row, int col, int value) { m_cells[row * m_cols + col] = quint8(2 | value); }

    // Bit 1 is the codeword's most significant bit.
    int getBits(int bitNumber) const
    {
        // Shapes beyond the last codeword get zero bits instead of reading past the list.
        if (m_next >= m_codewords.size())
            return 0;
        return (m_codewords[m_next] >> (8 - bitNumber)) & 1;
    }

    // Wraps a cell that sticks out at the top or left to the opposite side, with a shift that
    // depends on the size. With 10 rows, row -1 and column 3 become row 9 and column 3 + 4 - 14
    // mod 8 = 1. The row goes first, since its shift can make the column negative, which the
    // second step then handles.
    void placeBitInDatamatrix(int row, int col, int bitNumber)
    {
        if (row < 0) {
            row += m_rows;
            col += 4 - ((m_rows + 4) % 8);
        }
        if (col < 0) {
            col += m_cols;
            row += 4 - ((m_cols + 4) % 8);
        }
        if (row < 0 || col < 0 || row >= m_rows || col >= m_cols || placed(row, col))
            return;
        // The 2 marks the cell as taken even when its bit is 0, so a light module is not mistaken
        // for a free one.
        m_cells[row * m_cols + col] = quint8(2 | getBits(bitNumber));
    }

    struct Cell
    {
        int row;
        int col;
    };

    // Draws one codeword, so the order of cells in a shape is the order of its bits, highest
    // first. m_next moves on after all eight, even if some cells were skipped.
    void placeShape(const std::array<Cell, 8> &cells)
    {
        for (int b = 0; b < 8; ++b)
            placeBitInDatamatrix(cells[b].row, cells[b].col, b + 1);
        ++m_next;
    }

    // A 3 by 3 block without its upper right cell; r and c name the lower right cell, which takes
    // the lowest bit.
    void patternShapeStandard(int r, int c)
    {
        placeShape({{{r - 2, c - 2},
                     {r - 2, c - 1},
                     {r - 1, c - 2},
                     {r - 1, c - 1},
                     {r - 1, c},
                     {r, c - 2},
                     {r, c - 1},
                     {r, c}}});
    }

    // The special shapes split a codeword between corners of the matrix. This one puts three bits
    // at the lower left and five at the upper right.
    void patternShapeSpecial1()
    {
        const int R = m_rows, C = m_cols;
        placeShape({{{R - 1, 0}, {R - 1, 1}, {R - 1, 2}, {0, C - 2}, {0, C - 1}, {1, C - 1}, {2, C - 1}, {3, C - 1}}});
    }

    void patternShapeSpecial2()
    {
        const int R = m_rows, C = m_cols;
        placeShape({{{R - 3, 0}, {R - 2, 0}, {R - 1, 0}, {0, C - 4}, {0, C - 3}, {0, C - 2}, {0, C - 1}, {1, C - 1}}});
    }

    void patternShapeSpecial3()
    {
        const int R = m_rows, C = m_cols;
        placeShape({{{R - 3, 0}, {R - 2, 0}, {R - 1, 0}, {0, C - 2}, {0, C - 1}, {1, C - 1}, {2, C - 1}, {3, C - 1}}});
    }

    void patternShapeSpecial4()
    {
        const int R = m_rows, C = m_cols;
        placeShape(
            {{{R - 1, 0}, {R - 1, C - 1}, {0, C - 3}, {0, C - 2}, {0, C - 1}, {1, C - 3}, {1, C - 2}, {1, C - 1}}});
    }

    int m_rows;
    int m_cols;
    QVarLengthArray<quint8, 1024> m_cells;
    const Codewords &m_codewords;
    // Counts shapes drawn and is not reset, so run() works once per object.
    qsizetype m_next = 0;
};

// Rebuilds the whole symbol from the mapping matrix. In each region the left column and bottom row
// are solid, while the top row and right column alternate. The result is two modules larger both
// ways, and the offset of one in set() leaves the light border around it.
ModuleMatrix addFinderPattern(const Placement &placement, const SizeEntry &size)
{
    const int R = size.dataRegionRows + 2;
    const int C = size.dataRegionCols + 2;
    ModuleMatrix result(size.lengthRows + 2, size.lengthCols + 2);
    for (int r = 0; r < size.lengthRows; ++r) {
        for (int c = 0; c < size.lengthCols; ++c) {
            // Data cells subtract one for the leading bar and two for each region already passed:
            // in the 32 by 32 symbol, row 17 is in the second region and reads mapping row 17 - 1
            // - 2 = 14. Region sizes are even with their bars, so the alternating pattern starts
            // alike in every region.
            int module;
            if (r % R == 0)
                module = c % 2 == 0 ? 1 : 0;
            else if (r % R == R - 1)
                module = 1;
            else if (c % C == C - 1)
                module = r % 2 == 0 ? 0 : 1;
            else if (c % C == 0)
                module = 1;
            else
                module = placement.bit(r - 1 - 2 * (r / R), c - 1 - 2 * (c / C));
            result.set(r + 1, c + 1, module);
        }
    }
    return result;
}

// Data, pads and error correction; false when the text has no size.
bool buildCodewords(const QString &text, bool rectangular, Codewords &codewords, int &sizeIndex)
{
    if (!encodeDataCodeWordsASCII(text, codewords))
        return false;
    sizeIndex = selectIndex(codewords.size(), rectangular);
    if (sizeIndex < 0)
        return false;
    const SizeEntry &size = Sizes[sizeIndex];
    // Pads go in before error correction, which covers them like data and reads dataCWCount
    // codewords.
    addPadCW(codewords, size.dataCWCount);
    addReedSolomonCW(codewords, size);
    Q_ASSERT(codewords.size() <= MaxCodewords);
    return true;
}

} // namespace

QList<int> Datamatrix::encodeDataCodeWordsASCII(const QString &text)
{
    Codewords codewords;
    // The leading :: reaches the helper above; without it the name would find this member
    // function.
    if (!::encodeDataCodeWordsASCII(text, codewords))
        return {};
    return QList<int>(codewords.begin(), codewords.end());
}

QList<int> Datamatrix::codewords(const QString &text, bool rectangular)
{
    Codewords codewords;
    int sizeIndex = -1;
    if (!buildCodewords(text, rectangular, codewords, sizeIndex))
        return {};
    return QList<int>(codewords.begin(), codewords.end());
}

ModuleMatrix Datamatrix::getDigit(const QString &text, bool rectangular)
{
    Codewords codewords;
    int sizeIndex = -1;
    // On failure the matrix has just the size of the border, with no module set.
    if (!buildCodewords(text, rectangular, codewords, sizeIndex))
        return ModuleMatrix(2, 2);
    const SizeEntry &size = Sizes[sizeIndex];
    Placement placement(size.mappingRows, size.mappingCols, codewords);
    placement.run();
    return addFinderPattern(placement, size);
}
