#pragma once

#include <QByteArray>
#include <QString>

namespace tolvex::test
{

// The Windows-1251 code page written out from its published table, independent of the
// program's own decoder: bytes 0x80 to 0xBF (0x98 has no character and stands as 0).
// Bytes below 0x80 are ASCII; 0xC0 to 0xFF are А to я (U+0410 to U+044F).
inline constexpr char16_t windows1251High[64] = {
    // 0x80 to 0x8F:  Ђ Ѓ ‚ ѓ „ … † ‡ € ‰ Љ ‹ Њ Ќ Ћ Џ
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, //
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F, //
    // 0x90 to 0x9F:  ђ ‘ ’ “ ” • – — (none) ™ љ › њ ќ ћ џ
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, //
    0x0000, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, //
    // 0xA0 to 0xAF:  no-break space, Ў ў Ј ¤ Ґ ¦ § Ё © Є « ¬ soft hyphen ® Ї
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, //
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, //
    // 0xB0 to 0xBF:  ° ± І і ґ µ ¶ · ё № є » ј Ѕ ѕ ї
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, //
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, //
};

// A text in the Windows-1251 code page, as a file made on Windows holds it;
// characters the code page lacks become '?'.
inline QByteArray toWindows1251(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        char byte = '?';
        if (u < 0x80)
            byte = char(u);
        else if (u >= 0x0410 && u <= 0x044F)
            byte = char(0xC0 + (u - 0x0410));
        else
            for (int i = 0; i < 64; ++i)
                if (windows1251High[i] == u && u != 0)
                    byte = char(0x80 + i);
        out += byte;
    }
    return out;
}

} // namespace tolvex::test
