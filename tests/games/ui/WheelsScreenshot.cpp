// Renders the shared wheel in the other games' configurations to one PNG, for eyes, not for CTest:
// wheels-screenshot [output directory]
#include "games/ui/CountdownItem.h"
#include "games/ui/HistoryStripItem.h"
#include "games/ui/ResultHighlightItem.h"
#include "games/ui/WheelItem.h"

#include <QApplication>
#include <QDir>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>

// Builds three wheels side by side in one graphics scene, paints the scene once into an image and
// saves that as wheels.png. The faces go into an Options value first; the item is then created
// from it, placed and turned. The scene owns the wheels added to it, and the highlight and the
// countdown are created with a wheel as their parent.
int main(int argc, char **argv)
{
    // Must come before QApplication is constructed, which is when Qt chooses its platform plugin;
    // this one needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    QGraphicsScene scene(0, 0, 1280, 460);

    // Sixteen cards on two rings: the cards outside, their suits inside, both rotations at the same angle.
    const CardSuit suits[] = {CardSuit::Heart, CardSuit::Spade, CardSuit::Diamond, CardSuit::Club};
    WheelItem::Options sixteen;
    sixteen.radius = 190;
    sixteen.outerBand = 0.36;
    sixteen.hubRadius = 0.28;
    for (int i = 0; i < 16; ++i) {
        const CardSuit suit = suits[i % 4];
        const QColor fill(i % 2 ? 0xff14161d : 0xff1b4fa0);
        sixteen.outerFaces << WheelFace::card(11 + (i * 3) % 4, suit, fill);
        sixteen.innerFaces << WheelFace::suitOf(suit, QColor(i % 2 ? 0xff1b4fa0 : 0xff14161d));
    }
    auto *card16 = new WheelItem(sixteen);
    card16->setPos(220, 230);
    card16->setWheelRotation(-45);
    card16->setInnerRotation(-45);
    scene.addItem(card16);
    // 22.5 degrees is 360 / 16, one face of this wheel, and the radii repeat its radius and
    // hubRadius, so these numbers change together.
    auto *highlight = new ResultHighlightItem(190, 190 * 0.28, 22.5, card16);
    highlight->setZValue(5);

    // Ten digits, one ring.
    WheelItem::Options ten;
    ten.radius = 170;
    ten.outerBand = 0.55;
    const QRgb colours[] = {0xffc62828, 0xff1565c0, 0xff2e7d32, 0xffef6c00, 0xff6a1b9a};
    // Labels start at 4 and wrap: d = 6 gives (6 + 4) % 10 = 0. With five colours for ten faces, d
    // and d + 5 share one.
    for (int d = 0; d < 10; ++d)
        ten.outerFaces << WheelFace::label(QString::number((d + 4) % 10), QColor(colours[d % 5]));
    auto *single = new WheelItem(ten);
    single->setPos(640, 230);
    scene.addItem(single);

    // Tens and units on two concentric wheels.
    WheelItem::Options two;
    two.radius = 170;
    two.outerBand = 0.3;
    two.hubRadius = 0.3;
    const int order[] = {6, 0, 5, 1, 9, 2, 8, 3, 7, 4};
    for (int i = 0; i < 10; ++i) {
        // Walks order backwards from its first entry: i = 0 gives 6, i = 1 gives order[9] = 4. The
        // % 10 keeps i = 0 from reading order[10], past the end.
        two.outerFaces << WheelFace::label(QString::number(order[(10 - i) % 10]), QColor(i % 2 ? 0xff0d3b2e : 0xff1a7a4c));
        two.innerFaces << WheelFace::label(QString::number(order[(10 - i) % 10]), QColor(i % 2 ? 0xff5a1020 : 0xff9c1c34));
    }
    auto *doubleCh = new WheelItem(two);
    doubleCh->setPos(1060, 230);
    // 72 degrees is two faces of 36, so the two rings, filled with the same digits, do not line up
    // digit for digit.
    doubleCh->setInnerRotation(72);
    scene.addItem(doubleCh);
    auto *timer = new CountdownItem(QRectF(-40, -40, 80, 80), doubleCh);
    timer->setColors(QColor(0xff2ac0d8), QColor(0xfffa2a05));
    timer->setZValue(WheelItem::OverlayZ + 1);
    timer->setSeconds(88);

    QImage image(1280, 460, QImage::Format_ARGB32);
    // A new QImage holds uninitialised pixels, so the background has to be filled before the scene
    // is drawn over it.
    image.fill(QColor(0xff0b1120));
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    scene.render(&p, QRectF(0, 0, 1280, 460), scene.sceneRect());
    p.end();
    image.save(dir + QStringLiteral("/wheels.png"));
    return 0;
}
