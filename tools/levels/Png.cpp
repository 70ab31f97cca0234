// PNG: signature, IHDR, one IDAT of the zlib-compressed rows (each led by filter byte 0), IEND.
#include "tools/levels/Png.h"

#include <zlib.h>

#include <fstream>
#include <iterator>

namespace jc::levels {

// Holds a picture as rows of RGB pixels and converts it to and from PNG. WritePng lays the rows
// out as raw bytes, compresses them and wraps the result in chunks; ReadPng walks the chunks,
// unpacks the data and rebuilds the Image. The reader accepts only the form the writer produces:
// 8-bit RGB, not interlaced, with filter byte 0 on every row.
Image::Image(int width, int height, Rgb fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height), fill) {}

Rgb Image::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    return pixels_[static_cast<std::size_t>(y * width_ + x)];
}

// Pixels outside the picture are dropped, so Fill may run over an edge and text can be measured by
// drawing it on a 1 by 1 image.
void Image::Set(int x, int y, Rgb c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<std::size_t>(y * width_ + x)] = c;
}

void Image::Fill(int x, int y, int w, int h, Rgb c) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i)
            Set(i, j, c);
}

namespace {

// Highest byte first, as PNG stores its numbers: 300 becomes 00 00 01 2C.
void Put32(std::string& s, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        s += static_cast<char>((v >> shift) & 0xFF);
}

std::uint32_t Get32(const std::string& s, std::size_t at) {
    std::uint32_t v = 0;
    // The cast to unsigned char matters where char is signed: a byte of 0x80 or more would
    // otherwise set all the higher bits. The caller makes sure four bytes are there.
    for (std::size_t i = 0; i < 4; ++i)
        v = (v << 8) | static_cast<unsigned char>(s[at + i]);
    return v;
}

// The length counts the data alone, while the checksum covers type and data together.
void Chunk(std::string& out, const char* type, const std::string& data) {
    Put32(out, static_cast<std::uint32_t>(data.size()));
    const std::string body = std::string(type, 4) + data;
    out += body;
    Put32(out, static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(body.data()),
                                                static_cast<uInt>(body.size()))));
}

}  // namespace

bool WritePng(const Image& image, const std::filesystem::path& file, std::string& error) {
    std::string raw;
    raw.reserve(static_cast<std::size_t>((image.width() * 3 + 1) * image.height()));
    for (int y = 0; y < image.height(); ++y) {
        raw += '\0';
        for (int x = 0; x < image.width(); ++x) {
            const Rgb c = image.At(x, y);
            raw += static_cast<char>(c.r);
            raw += static_cast<char>(c.g);
            raw += static_cast<char>(c.b);
        }
    }
    // The worst-case size goes in and compress2 puts the real one in its place, hence the resize
    // afterwards.
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::string packed(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size,
                  reinterpret_cast<const Bytef*>(raw.data()), static_cast<uLong>(raw.size()),
                  9) != Z_OK) {
        error = "cannot compress the picture for " + file.string();
        return false;
    }
    packed.resize(size);

    std::string png = "\x89PNG\r\n\x1a\n";
    std::string header;
    Put32(header, static_cast<std::uint32_t>(image.width()));
    Put32(header, static_cast<std::uint32_t>(image.height()));
    // The explicit length keeps the zero bytes, at the first of which a plain literal would end.
    header += std::string("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB, deflate, no interlace
    Chunk(png, "IHDR", header);
    Chunk(png, "IDAT", packed);
    Chunk(png, "IEND", "");
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << png;
    // A stream that could not be opened stays failed through the write, so this catches a bad path
    // too.
    if (!out) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

std::optional<Image> ReadPng(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that cannot be opened reads as empty and is turned away here.
    if (png.size() < 8 || png.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return std::nullopt;
    std::uint32_t width = 0, height = 0;
    std::string packed;
    // A chunk takes 12 bytes besides its data: length, type and checksum, four each. A 13-byte
    // IHDR at 8 therefore puts the next chunk at 33.
    for (std::size_t at = 8; at + 12 <= png.size();) {
        const std::uint32_t size = Get32(png, at);
        if (at + 12 + size > png.size()) return std::nullopt;
        const std::string type = png.substr(at + 4, 4);
        const std::string data = png.substr(at + 8, size);
        if (type == "IHDR") {
            if (size != 13 || data.compare(8, 5, std::string("\x08\x02\x00\x00\x00", 5)) != 0)
                return std::nullopt;
            width = Get32(data, 0);
            height = Get32(data, 4);
        } else if (type == "IDAT") {
            // PNG may split the compressed stream over several IDAT chunks, so they are joined
            // before unpacking.
            packed += data;
        }
        at += 12 + size;
    }
    // Zero also means that no IHDR was found. The limit of 16384 a side keeps the 32-bit product
    // below from overflowing: 49153 * 16384 is about 805 million.
    if (width == 0 || height == 0 || width > 1u << 14 || height > 1u << 14) return std::nullopt;
    std::string raw(static_cast<std::size_t>((width * 3 + 1) * height), '\0');
    uLongf size = static_cast<uLongf>(raw.size());
    if (uncompress(reinterpret_cast<Bytef*>(raw.data()), &size,
                   reinterpret_cast<const Bytef*>(packed.data()),
                   static_cast<uLong>(packed.size())) != Z_OK ||
        size != raw.size())
        return std::nullopt;
    Image image(static_cast<int>(width), static_cast<int>(height), {});
    for (std::uint32_t y = 0; y < height; ++y) {
        const std::size_t row = y * (width * 3 + 1);
        // Other filters store differences between neighbouring bytes, which would be misread as
        // colours.
        if (raw[row] != 0) return std::nullopt;
        for (std::uint32_t x = 0; x < width; ++x) {
            // Skips the filter byte: at width 10 a row takes 31 bytes, so pixel (2, 1) starts at
            // 31 + 1 + 6 = 38.
            const std::size_t p = row + 1 + x * 3;
            image.Set(static_cast<int>(x), static_cast<int>(y),
                      {static_cast<std::uint8_t>(raw[p]), static_cast<std::uint8_t>(raw[p + 1]),
                       static_cast<std::uint8_t>(raw[p + 2])});
        }
    }
    return image;
}

}  // namespace jc::levels
