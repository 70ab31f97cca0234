// A picture in memory and its PNG file: 8-bit RGB, written with zlib, enough for the level
// sheets without pulling a drawing library into the tools.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace jc::levels {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

class Image {
  public:
    Image(int width, int height, Rgb fill);
    int width() const { return width_; }
    int height() const { return height_; }
    Rgb At(int x, int y) const;
    void Set(int x, int y, Rgb c);  // outside the picture: ignored
    void Fill(int x, int y, int w, int h, Rgb c);
    friend bool operator==(const Image&, const Image&) = default;

  private:
    int width_, height_;
    std::vector<Rgb> pixels_;
};

bool WritePng(const Image& image, const std::filesystem::path& file, std::string& error);
// A PNG as WritePng writes it (8-bit RGB, rows unfiltered), or nothing for any other file.
std::optional<Image> ReadPng(const std::filesystem::path& file);

}  // namespace jc::levels
