#pragma once

#include "utils/barcodes/ModuleMatrix.h"

#include <QImage>
#include <QString>

// Renders encoder output as a white-background greyscale picture, the way a scanner would see a print, with a
// generous quiet zone so that the decoders' own quiet-zone rules never decide a test.
namespace SymbolImage {

inline QImage fromModules(const QString &modules, int pixelsPerModule = 3, int height = 60, int quietModules = 12)
{
    const int width = int(modules.size() + 2 * quietModules) * pixelsPerModule;
    QImage image(width, height, QImage::Format_Grayscale8);
    image.fill(255);
    for (int y = 10; y < height - 10; ++y) {
        uchar *line = image.scanLine(y);
        for (qsizetype m = 0; m < modules.size(); ++m) {
            if (modules.at(m) == u'1') {
                for (int p = 0; p < pixelsPerModule; ++p)
                    line[(quietModules + m) * pixelsPerModule + p] = 0;
            }
        }
    }
    return image;
}

inline QImage fromMatrix(const ModuleMatrix &matrix, int pixelsPerModule = 4, int quietModules = 4)
{
    const int rows = matrix.rows() + 2 * quietModules;
    const int cols = matrix.cols() + 2 * quietModules;
    QImage image(cols * pixelsPerModule, rows * pixelsPerModule, QImage::Format_Grayscale8);
    image.fill(255);
    for (int y = 0; y < image.height(); ++y) {
        uchar *line = image.scanLine(y);
        const int r = y / pixelsPerModule - quietModules;
        for (int x = 0; x < image.width(); ++x) {
            if (matrix.at(r, x / pixelsPerModule - quietModules))
                line[x] = 0;
        }
    }
    return image;
}

} // namespace SymbolImage
