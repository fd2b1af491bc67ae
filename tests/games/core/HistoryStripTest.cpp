#include "games/core/HistoryStrip.h"

#include <QTest>

// The strip fills its slots from server lists, so every entry is checked before it becomes a face.
class HistoryStripTest : public QObject
{
    Q_OBJECT

    // A game of three results: 0 "A" black, 1 "B" red, 2 "C" black.
    static std::optional<HistoryStrip::Face> face(int result)
    {
        if (result < 0 || result > 2)
            return std::nullopt;
        return HistoryStrip::Face{QString(QChar(u'A' + result)), result == 1, QStringLiteral("suit%1").arg(result)};
    }

private Q_SLOTS:
    void slotsFromTheLists()
    {
        const HistoryStrip strip(5, &HistoryStripTest::face);
        const auto filled = strip.fill({"1", " 0 ", "", "7", "x", "2"}, {"10:02 AM", "10:00 AM"}, {3, 1, 1, 1, 1});
        QCOMPARE(filled.size(), 5);

        QVERIFY(filled[0].visible);
        QCOMPARE(filled[0].face.name, QStringLiteral("B"));
        QVERIFY(filled[0].face.red);
        QCOMPARE(filled[0].face.suitLabel, QStringLiteral("suit1"));
        QCOMPARE(filled[0].time, QStringLiteral("10:02 AM"));
        QCOMPARE(filled[0].bonusFrame, 3);

        // Result 0 is a result like any other.
        QVERIFY(filled[1].visible);
        QCOMPARE(filled[1].face.name, QStringLiteral("A"));
        QVERIFY(!filled[1].face.red);

        QVERIFY(!filled[2].visible); // empty text: no result
        QVERIFY(!filled[3].visible); // a result the game does not have
        QVERIFY(!filled[4].visible); // not a number
    }

    void shortListsHideOrDefault()
    {
        const HistoryStrip strip(3, &HistoryStripTest::face);
        const auto filled = strip.fill({"2", "1"}, {}, {0});
        QVERIFY(filled[0].visible);
        QCOMPARE(filled[0].time, QString());
        QCOMPARE(filled[0].bonusFrame, 1); // a bonus below 1 shows no bonus
        QCOMPARE(filled[1].bonusFrame, 1); // a missing bonus too
        QVERIFY(!filled[2].visible);
    }

    void withoutAFaceNothingShows()
    {
        const HistoryStrip strip(2, {});
        const auto filled = strip.fill({"0", "1"}, {}, {});
        QVERIFY(!filled[0].visible);
        QVERIFY(!filled[1].visible);
    }
};

QTEST_GUILESS_MAIN(HistoryStripTest)
#include "HistoryStripTest.moc"
