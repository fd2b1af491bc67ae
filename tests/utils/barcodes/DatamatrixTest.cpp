/*
 * Tests the Data Matrix encoder stage by stage: text to ASCII codewords, padding and error
 * correction, choice of the symbol size, and the finished module matrix. The matrix carries a
 * light border one module wide, so its sides are the symbol size plus 2 and symbol coordinates
 * start at 1. Texts are mostly letters, as each takes exactly one codeword and the length then
 * sets the symbol size. A text that cannot be encoded gives empty codewords and a light 2 x 2
 * matrix.
 */
#include "utils/barcodes/Datamatrix.h"

#include <QTest>

namespace {

// The size a text of `codewords` data codewords takes, built from letters (one codeword each).
QString lettersFor(int codewords)
{
    QString text;
    for (int i = 0; i < codewords; ++i)
        text.append(QChar(u'A' + i % 26));
    return text;
}

bool allLight(const ModuleMatrix &m)
{
    return !m.hasDark();
}

} // namespace

class DatamatrixTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void asciiEncodation_data();
    void asciiEncodation();
    void codewordsOfTheWorkedExamples();
    void smallestSquareSize_data();
    void smallestSquareSize();
    void rectangularSizes();
    void unencodableTextsGiveALightSquare_data();
    void unencodableTextsGiveALightSquare();
    void finderAndClockPatterns_data();
    void finderAndClockPatterns();
    void fixedCornerOfTheSizesThatNeedIt_data();
    void fixedCornerOfTheSizesThatNeedIt();
    void interleavedBlocksOfTheLargestSize();
};

// A digit pair becomes 130 plus its value, so 12 gives 142; another ASCII character becomes its
// code plus 1, so A gives 66. From 128 up, 235 comes first and the code less 127 follows: 233
// gives 106. An empty list means the text was refused.
void DatamatrixTest::asciiEncodation_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("codewords");
    QTest::newRow("digit pairs") << "123456" << QList<int>{142, 164, 186};
    QTest::newRow("pairs from the left, last digit alone") << "12345" << QList<int>{142, 164, 54};
    QTest::newRow("digit before a letter") << "1A" << QList<int>{50, 66};
    QTest::newRow("upper shift for Latin-1") << QString::fromUtf8("\u00e9") << QList<int>{235, 106};
    QTest::newRow("code 128") << QString(QChar(128)) << QList<int>{235, 1};
    QTest::newRow("nul") << QString(QChar(0)) << QList<int>{1};
    QTest::newRow("above 255 cannot be carried") << QString::fromUtf8("A\u20ac") << QList<int>{};
    QTest::newRow("lone surrogate") << QString(QChar(0xDC00)) << QList<int>{};
}

void DatamatrixTest::asciiEncodation()
{
    QFETCH(QString, text);
    QFETCH(QList<int>, codewords);
    QCOMPARE(Datamatrix::encodeDataCodeWordsASCII(text), codewords);
}

void DatamatrixTest::codewordsOfTheWorkedExamples()
{
    // Three data codewords fill the 10 x 10 symbol, and five error codewords follow.
    QCOMPARE(Datamatrix::codewords(QStringLiteral("123456"), false), (QList<int>{142, 164, 186, 114, 25, 5, 88, 102}));
    // The first pad is a plain 129 and later ones vary with their position. At position 3, 149 * 3
    // modulo 253 plus 1 is 195; 129 + 195 exceeds 254, so 254 is taken off and 70 remains.
    QCOMPARE(Datamatrix::codewords(QStringLiteral("A"), false).mid(0, 3), (QList<int>{66, 129, 70}));
    QCOMPARE(Datamatrix::codewords(QStringLiteral("A"), false).size(), 8);

    const QList<int> letters = Datamatrix::codewords(lettersFor(25), false);
    // 25 letters go into the 22 x 22 size, which holds 30 data codewords and 20 for error
    // correction.
    QCOMPARE(letters.size(), 30 + 20);
    QCOMPARE(letters.mid(25, 5), (QList<int>{129, 104, 254, 150, 45}));
    QCOMPARE(Datamatrix::getDigit(lettersFor(25), false).rows(), 22 + 2);

    // A text that fills a size exactly gets no pad.
    const QList<int> full = Datamatrix::codewords(lettersFor(30), false);
    QCOMPARE(full.mid(0, 30), Datamatrix::encodeDataCodeWordsASCII(lettersFor(30)));
}

void DatamatrixTest::smallestSquareSize_data()
{
    QTest::addColumn<int>("codewords");
    QTest::addColumn<int>("size");
    const QList<std::pair<int, int>> capacities = {
        {3, 10},   {5, 12},   {8, 14},   {12, 16},  {18, 18},   {22, 20},    {30, 22},    {36, 24},
        {44, 26},  {62, 32},  {86, 36},  {114, 40}, {144, 44},  {174, 48},   {204, 52},   {280, 64},
        {368, 72}, {456, 80}, {576, 88}, {696, 96}, {816, 104}, {1050, 120}, {1304, 132}, {1558, 144}};
    // Each size is tested at both ends of its range: filled exactly, and with one codeword more
    // than the size before can hold. For 12 x 12 these are 5 and 4. The list must therefore stay
    // in ascending order.
    int previous = 0;
    for (const auto &[capacity, size] : capacities) {
        QTest::addRow("%d codewords fill %d", capacity, size) << capacity << size;
        QTest::addRow("%d codewords need %d", previous + 1, size) << previous + 1 << size;
        previous = capacity;
    }
}

void DatamatrixTest::smallestSquareSize()
{
    QFETCH(int, codewords);
    QFETCH(int, size);
    const ModuleMatrix matrix = Datamatrix::getDigit(lettersFor(codewords), false);
    QCOMPARE(matrix.rows(), size + 2);
    QCOMPARE(matrix.cols(), size + 2);
}

void DatamatrixTest::rectangularSizes()
{
    const QList<std::tuple<int, int, int>> sizes = {{5, 8, 18},   {10, 8, 32},  {16, 12, 26},
                                                    {22, 12, 36}, {32, 16, 36}, {49, 16, 48}};
    for (const auto &[capacity, rows, cols] : sizes) {
        const ModuleMatrix matrix = Datamatrix::getDigit(lettersFor(capacity), true);
        QCOMPARE(matrix.rows(), rows + 2);
        QCOMPARE(matrix.cols(), cols + 2);
    }
    // One codeword more than the largest rectangle holds gives the light matrix; there is no
    // change to a square symbol.
    QVERIFY(allLight(Datamatrix::getDigit(lettersFor(50), true)));
    QCOMPARE(Datamatrix::getDigit(QStringLiteral("A"), true).cols(), 18 + 2);
}

void DatamatrixTest::unencodableTextsGiveALightSquare_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    // Digits pair up, so 3118 of them need one codeword more than the largest size offers.
    QTest::newRow("1559 codewords") << QString(3118, QChar(u'7'));
    QTest::newRow("a very long text") << QString(200000, QChar(u'x'));
    QTest::newRow("a character above 255") << QString::fromUtf8("ticket \u4e2d");
}

void DatamatrixTest::unencodableTextsGiveALightSquare()
{
    QFETCH(QString, text);
    const ModuleMatrix matrix = Datamatrix::getDigit(text, false);
    // Only the border is left, around a symbol of size zero.
    QCOMPARE(matrix.rows(), 2);
    QCOMPARE(matrix.cols(), 2);
    QVERIFY(allLight(matrix));
    QVERIFY(Datamatrix::codewords(text, false).isEmpty());
}

// The region size includes the finder and clock lines, so region size times regions gives the
// symbol size, as in 24 * 6 = 144.
void DatamatrixTest::finderAndClockPatterns_data()
{
    QTest::addColumn<int>("codewords");
    QTest::addColumn<int>("regionSize");
    QTest::addColumn<int>("regions");
    QTest::newRow("10: one region") << 3 << 10 << 1;
    QTest::newRow("32: 2 x 2") << 62 << 16 << 2;
    QTest::newRow("64: 4 x 4") << 280 << 16 << 4;
    QTest::newRow("144: 6 x 6") << 1558 << 24 << 6;
}

void DatamatrixTest::finderAndClockPatterns()
{
    QFETCH(int, codewords);
    QFETCH(int, regionSize);
    QFETCH(int, regions);
    const ModuleMatrix m = Datamatrix::getDigit(lettersFor(codewords), false);
    const int size = regionSize * regions;
    QCOMPARE(m.rows(), size + 2);
    // The outermost rows and columns are the light border and must hold no dark module.
    for (int i = 0; i < size + 2; ++i) {
        QCOMPARE(m.at(0, i), 0);
        QCOMPARE(m.at(size + 1, i), 0);
        QCOMPARE(m.at(i, 0), 0);
        QCOMPARE(m.at(i, size + 1), 0);
    }
    for (int ry = 0; ry < regions; ++ry) {
        for (int rx = 0; rx < regions; ++rx) {
            // The border shifts each region by 1: with a region size of 16, the second one runs
            // from 17 to 32.
            const int top = 1 + ry * regionSize;
            const int left = 1 + rx * regionSize;
            const int bottom = top + regionSize - 1;
            const int right = left + regionSize - 1;
            QCOMPARE(m.at(top, left), 1);
            QCOMPARE(m.at(top, right), 0);
            QCOMPARE(m.at(bottom, left), 1);
            QCOMPARE(m.at(bottom, right), 1);
            // Region sizes are even, so the last k is odd. The top clock therefore ends light and
            // the right clock ends dark, which agrees with the corners checked above.
            for (int k = 0; k < regionSize; ++k) {
                QCOMPARE(m.at(bottom, left + k), 1);                // solid bottom
                QCOMPARE(m.at(top + k, left), 1);                   // solid left
                QCOMPARE(m.at(top, left + k), k % 2 == 0 ? 1 : 0);  // clock along the top
                QCOMPARE(m.at(top + k, right), k % 2 == 0 ? 0 : 1); // clock down the right
            }
        }
    }
}

// In these sizes the data area is not a whole number of codewords. For 12 x 12 it has 10 * 10 =
// 100 modules, while 12 codewords fill 96, so four are left for a fixed pattern.
void DatamatrixTest::fixedCornerOfTheSizesThatNeedIt_data()
{
    QTest::addColumn<int>("codewords");
    QTest::addColumn<int>("size");
    QTest::newRow("12") << 5 << 12;
    QTest::newRow("16") << 12 << 16;
    QTest::newRow("20") << 22 << 20;
    QTest::newRow("24") << 36 << 24;
}

void DatamatrixTest::fixedCornerOfTheSizesThatNeedIt()
{
    QFETCH(int, codewords);
    QFETCH(int, size);
    // Whatever the data, the bottom-right 2 x 2 of the data area is dark, light / light, dark.
    for (const QString &text :
         {lettersFor(codewords), QString(codewords * 2, QChar(u'0')), QString(codewords, QChar(u'~'))}) {
        const ModuleMatrix m = Datamatrix::getDigit(text, false);
        QCOMPARE(m.rows(), size + 2);
        const int last = size - 1; // the last data row and column, in matrix coordinates with the border
        QCOMPARE(m.at(last - 1, last - 1), 1);
        QCOMPARE(m.at(last - 1, last), 0);
        QCOMPARE(m.at(last, last - 1), 0);
        QCOMPARE(m.at(last, last), 1);
    }
}

void DatamatrixTest::interleavedBlocksOfTheLargestSize()
{
    // The digits fill all 1558 data codewords with the same value. A shorter text would bring in
    // pads, and the blocks would no longer be equal.
    const QString text = QString(3116, QChar(u'5'));
    const QList<int> codewords = Datamatrix::codewords(text, false);
    QCOMPARE(codewords.size(), 1558 + 620);
    QCOMPARE(Datamatrix::getDigit(text, false).rows(), 146);
    // The blocks interleave: block k holds data codewords k, k + 10, ... and its 62 error codewords stand at
    // 1558 + k + 10 i. With all data equal, blocks of equal length give equal error codewords.
    for (int k = 1; k < 8; ++k) {
        for (int i = 0; i < 62; ++i)
            QCOMPARE(codewords.at(1558 + k + 10 * i), codewords.at(1558 + 10 * i));
    }
    for (int i = 0; i < 62; ++i)
        QCOMPARE(codewords.at(1558 + 9 + 10 * i), codewords.at(1558 + 8 + 10 * i));
    // One differing error codeword is enough. If there were none, the last two blocks would have
    // been computed with the same length as the others.
    bool shortBlocksDiffer = false;
    for (int i = 0; i < 62; ++i)
        shortBlocksDiffer |= codewords.at(1558 + 8 + 10 * i) != codewords.at(1558 + 10 * i);
    QVERIFY(shortBlocksDiffer);
}

QTEST_APPLESS_MAIN(DatamatrixTest)
#include "DatamatrixTest.moc"
