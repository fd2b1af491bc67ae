#pragma once

#include <QString>

#include <array>
#include <cstring>

namespace ModuleWriterDetail {

// The four modules of each nibble, its highest bit first.
constexpr std::array<std::array<char16_t, 4>, 16> makeNibbles()
{
    std::array<std::array<char16_t, 4>, 16> nibbles{};
    for (int n = 0; n < 16; ++n) {
        for (int i = 0; i < 4; ++i)
            nibbles[n][i] = (n >> (3 - i)) & 1 ? u'1' : u'0';
    }
    return nibbles;
}

inline constexpr std::array<std::array<char16_t, 4>, 16> Nibbles = makeNibbles();

} // namespace ModuleWriterDetail

// Writes a module string of a length known in advance straight into its buffer: one allocation and no
// per-module capacity checks, which is what keeps encoding a ticket id cheap. Writes past the announced length
// are dropped, and finish() gives only what was written, so a miscounted length can never overrun the buffer.
class ModuleWriter
{
public:
    explicit ModuleWriter(qsizetype length)
        : m_text(length, Qt::Uninitialized), m_out(reinterpret_cast<char16_t *>(m_text.data())), m_end(m_out + length)
    {
    }

    // The low `count` bits of `pattern`, most significant first, four modules at a time.
    void bits(quint32 pattern, int count)
    {
        int b = count;
        if (count <= m_end - m_out) {
            for (; b >= 4; b -= 4) {
                std::memcpy(m_out, ModuleWriterDetail::Nibbles[(pattern >> (b - 4)) & 0xF].data(), 4 * sizeof(char16_t));
                m_out += 4;
            }
        }
        while (b > 0)
            put((pattern >> --b) & 1);
    }

    void run(bool dark, int count)
    {
        for (int i = 0; i < count; ++i)
            put(dark);
    }

    // A literal pattern of '1' and '0' characters.
    void pattern(const char *modules)
    {
        for (; *modules; ++modules)
            put(*modules == '1');
    }

    QString finish()
    {
        const qsizetype written = m_out - reinterpret_cast<char16_t *>(m_text.data());
        m_text.truncate(written);
        return std::move(m_text);
    }

private:
    void put(bool dark)
    {
        if (m_out != m_end)
            *m_out++ = dark ? u'1' : u'0';
    }

    QString m_text;
    char16_t *m_out;
    char16_t *m_end;
};

// A symbol whose characters stand apart: the start pattern, each character's pattern followed by one light
// module, and the stop pattern (Code 11, Codabar). `patterns` maps a character's value to bits and module count.
template <typename Values, typename Patterns>
QString separatedSymbol(const char *startStop, const Values &values, const Patterns &patterns)
{
    const qsizetype startStopModules = qsizetype(std::strlen(startStop));
    qsizetype length = 2 * startStopModules + 1;
    for (auto v : values)
        length += patterns[v].modules + 1;
    ModuleWriter out(length);
    out.pattern(startStop);
    out.run(false, 1);
    for (auto v : values) {
        out.bits(patterns[v].bits, patterns[v].modules);
        out.run(false, 1);
    }
    out.pattern(startStop);
    return out.finish();
}
