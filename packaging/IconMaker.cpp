// Draws the installed terminal's desktop icon from the emblem of its sign-in screen, at the sizes of the hicolor
// theme: trelwick-icons OUT SIZE... writes OUT/<SIZE>x<SIZE>/apps/trelwick-terminal.png.
#include "ui/kit/Emblem.h"
#include "ui/kit/Theme.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRadialGradient>

#include <cstdio>

namespace {

QImage icon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The emblem in a disc of the stage's navy, so that it reads on a light desktop as on a dark one.
    const qreal scale = size / (2 * (Emblem::Radius + 4));
    p.translate(size / 2.0, size / 2.0);
    p.scale(scale, scale);
    QRadialGradient navy(QPointF(0, -60), Emblem::Radius * 1.4);
    navy.setColorAt(0, QColor(Theme::PanelRaised));
    navy.setColorAt(1, QColor(Theme::Background));
    p.setPen(Qt::NoPen);
    p.setBrush(navy);
    p.drawEllipse(QPointF(0, 0), Emblem::Radius + 2, Emblem::Radius + 2);
    Emblem::paint(&p, QPointF(0, 0));
    return image;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: trelwick-icons OUT SIZE...\n");
        return 2;
    }
    for (qsizetype i = 2; i < args.size(); ++i) {
        bool ok = false;
        const int size = args.at(i).toInt(&ok);
        if (!ok || size < 8 || size > 1024) {
            std::fprintf(stderr, "trelwick-icons: no icon size: %s\n", qPrintable(args.at(i)));
            return 2;
        }
        const QString dir = QStringLiteral("%1/%2x%2/apps").arg(args.at(1)).arg(size);
        if (!QDir().mkpath(dir) || !icon(size).save(dir + QStringLiteral("/trelwick-terminal.png"))) {
            std::fprintf(stderr, "trelwick-icons: cannot write %s\n", qPrintable(dir));
            return 1;
        }
    }
    return 0;
}
