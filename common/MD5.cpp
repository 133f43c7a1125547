/*
 * Computes an MD5 digest over a byte image built from a text's 16-bit characters. The free
 * function lays out characters, padding and length in one zeroed buffer, then feeds it block by
 * block, in order, to a digest object that carries its state from one block to the next. The
 * hexadecimal text is read from that state after the last block.
 */
#include "common/MD5.h"

#include <QByteArray>

#include <array>
#include <cstdint>

namespace {

// RFC 1321 over already padded 64-byte blocks; the padding is ours because the spilled high byte of the last
// character may sit in the 0x80 byte, which no standard MD5 interface allows.
class Md5Ozet
{
public:
    void BlokIsle(const unsigned char *blok)
    {
        static constexpr std::array<uint32_t, 64> K = {
            0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
            0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
            0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
            0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
            0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
            0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
            0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
            0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};
        static constexpr std::array<int, 16> S = {7, 12, 17, 22, 5, 9, 14, 20, 4, 11, 16, 23, 6, 10, 15, 21};

        uint32_t M[16];
        // Built from single bytes, so the result does not depend on the machine's byte order. The
        // casts come first to keep the shifts unsigned.
        for (int i = 0; i < 16; ++i)
            M[i] = uint32_t(blok[4 * i]) | uint32_t(blok[4 * i + 1]) << 8 | uint32_t(blok[4 * i + 2]) << 16 |
                   uint32_t(blok[4 * i + 3]) << 24;

        uint32_t a = fDurum[0], b = fDurum[1], c = fDurum[2], d = fDurum[3];
        for (int i = 0; i < 64; ++i) {
            uint32_t f;
            int g;
            switch (i / 16) {
            case 0:
                f = (b & c) | (~b & d);
                g = i;
                break;
            case 1:
                f = (d & b) | (~d & c);
                g = (5 * i + 1) % 16;
                break;
            case 2:
                f = b ^ c ^ d;
                g = (3 * i + 5) % 16;
                break;
            default:
                f = c ^ (b | ~d);
                g = (7 * i) % 16;
                break;
            }
            const uint32_t t = a + f + K[i] + M[g];
            // Four shift amounts per group of 16 steps, used in turn: step 17 takes S[5], which is
            // 9.
            const int s = S[(i / 16) * 4 + i % 4];
            a = d;
            d = c;
            c = b;
            // A left rotation; s lies between 4 and 23, so neither shift reaches the word's width.
            b += (t << s) | (t >> (32 - s));
        }
        fDurum[0] += a;
        fDurum[1] += b;
        fDurum[2] += c;
        fDurum[3] += d;
    }

    // Prints each word from its lowest byte up: a word 0x67452301 comes out as "01234567".
    QString Onaltilik() const
    {
        static const char rakamlar[] = "0123456789abcdef";
        QString sonuc;
        sonuc.reserve(32);
        for (uint32_t kelime : fDurum)
            for (int bayt = 0; bayt < 4; ++bayt) {
                const unsigned v = (kelime >> (8 * bayt)) & 0xFF;
                sonuc += QLatin1Char(rakamlar[v >> 4]);
                sonuc += QLatin1Char(rakamlar[v & 0x0F]);
            }
        return sonuc;
    }

private:
    std::array<uint32_t, 4> fDurum = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
};

} // namespace

QString MetninMD5Ozeti(const QString &metin)
{
    // Counts UTF-16 units, so a character outside the basic plane counts as two.
    const qsizetype n = metin.size();
    // Room for the 0x80 byte and the 8-byte length, rounded up to whole blocks.
    const qsizetype toplam = ((n + 1 + 8 + 63) / 64) * 64;
    // Must start as zeros, because the characters are OR-ed in. 55 characters fit one 64-byte
    // block; 56 need two.
    QByteArray ileti(toplam, '\0');
    auto *bayt = reinterpret_cast<unsigned char *>(ileti.data());

    // A ğ (0x011F) at position 0 sets 0x1F in byte 0 and adds 0x01 to byte 1. The spill reaches
    // byte n at most, which the buffer has.
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t deger = metin.at(i).unicode();
        bayt[i] |= static_cast<unsigned char>(deger & 0xFF);
        if (i % 4 != 3)
            bayt[i + 1] |= static_cast<unsigned char>(deger >> 8);
    }
    // OR keeps what the last character spilled here: 0x01 becomes 0x81, where an assignment would
    // change the digest.
    bayt[n] |= 0x80;

    // The length is in bits, stored low byte first.
    const quint64 bitler = quint64(n) * 8;
    for (int i = 0; i < 8; ++i)
        bayt[toplam - 8 + i] = static_cast<unsigned char>(bitler >> (8 * i));

    // The state is set only at construction, so each digest needs a new object.
    Md5Ozet ozet;
    for (qsizetype blok = 0; blok < toplam; blok += 64)
        ozet.BlokIsle(bayt + blok);
    return ozet.Onaltilik();
}
