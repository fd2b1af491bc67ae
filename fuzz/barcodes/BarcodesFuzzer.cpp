// libFuzzer target over every barcode encoder: any text must give a symbol or an empty result, never a crash,
// an out-of-range access or a malformed module string.

#include "utils/barcodes/BarcodeEncoder.h"
#include "utils/barcodes/BarcodeI25.h"
#include "utils/barcodes/BarcodeType.h"
#include "utils/barcodes/Code128.h"
#include "utils/barcodes/Code93.h"
#include "utils/barcodes/Datamatrix.h"
#include "utils/barcodes/EAN.h"
#include "utils/barcodes/MSI.h"

#include <QString>
#include <QVariantMap>

#include <cstddef>
#include <cstdint>

namespace {

void require(bool condition)
{
    if (!condition)
        __builtin_trap();
}

void checkModules(const QString &modules)
{
    for (QChar c : modules)
        require(c == u'0' || c == u'1');
}

void checkMatrix(const ModuleMatrix &m)
{
    require(m.rows() >= 2 && m.cols() >= 2);
    for (int c = 0; c < m.cols(); ++c)
        require(m.at(0, c) == 0 && m.at(m.rows() - 1, c) == 0);
    for (int r = 0; r < m.rows(); ++r)
        require(m.at(r, 0) == 0 && m.at(r, m.cols() - 1) == 0);
}

// The first byte picks how the rest becomes a text: raw UTF-16 code units (lone surrogates and all), UTF-8
// (invalid sequences included), or Latin-1, so that every character class reaches the encoders.
QString textFrom(const uint8_t *data, size_t size)
{
    if (size == 0)
        return QString();
    const auto *rest = reinterpret_cast<const char *>(data + 1);
    const qsizetype n = qsizetype(size - 1);
    switch (data[0] % 3) {
    case 0: {
        QString text(n / 2, Qt::Uninitialized);
        for (qsizetype i = 0; i < n / 2; ++i)
            text[i] = QChar(char16_t(uint8_t(rest[2 * i]) | (uint8_t(rest[2 * i + 1]) << 8)));
        return text;
    }
    case 1:
        return QString::fromUtf8(rest, n);
    default:
        return QString::fromLatin1(rest, n);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = textFrom(data, size);
    for (const QString &key : BarcodeType::keys()) {
        const BarcodeSymbol symbol = BarcodeEncoder::encode(text, key);
        checkModules(symbol.modules);
        if (symbol.isMatrix)
            checkMatrix(symbol.matrix);
    }
    require(BarcodeEncoder::encode(text, QStringLiteral("none")).isEmpty());

    checkModules(Code93::getDigit(text, false));
    checkModules(BarcodeI25::getDigit(text, false, BarcodeType::INT25));
    checkModules(BarcodeI25::getDigit(text, false, BarcodeType::STD25));
    checkModules(EAN::getDigit(text, BarcodeType::EAN8));
    const QString methods[] = {QStringLiteral("mod10"), QStringLiteral("mod11"), QStringLiteral("other")};
    const uint8_t pick = size > 1 ? data[1] : 0;
    QVariantMap checks{{QStringLiteral("crc1"), methods[pick % 3]}, {QStringLiteral("crc2"), methods[(pick / 3) % 3]}};
    checkModules(MSI::getDigit(text, checks));
    checkMatrix(Datamatrix::getDigit(text, true));

    const QList<int> values = Code128::symbolValues(text);
    for (int v : values)
        require(v >= 0 && v <= 105);
    for (int cw : Datamatrix::codewords(text, pick & 1))
        require(cw >= 0 && cw <= 255);
    return 0;
}
