// Pictures for the docs, drawn with Cairo: the level sheets and the time-left plot. A picture is
// an opaque RGB canvas with rectangles, lines and words set in the game's own font (through
// Cairo's FreeType support), written to and read from PNG. Only the level tools link this; the
// game draws with its own renderer.
#pragma once

#include <cairo.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace jc::levels {

struct Rgb {
    unsigned char r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// A typeface from a font file, for Picture::Text. Empty (and `error` says why) when the file
// cannot be read as a font.
class Font {
  public:
    explicit Font(const std::filesystem::path& file);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    bool ok() const { return face_ != nullptr; }
    const std::string& error() const { return error_; }
    cairo_font_face_t* face() const { return face_; }

  private:
    cairo_font_face_t* face_ = nullptr;
    std::string error_;
};

// The game's font, Fonts/Comfortaa-Bold.ttf under the assets folder.
std::filesystem::path GameFontFile(const std::filesystem::path& assets);

enum class Align { Left, Centre, Right };

class Picture {
  public:
    Picture(int width, int height, Rgb background);
    Picture(Picture&& other) noexcept;
    Picture& operator=(Picture&& other) noexcept;
    ~Picture();

    int width() const;
    int height() const;
    Rgb At(int x, int y) const;
    // Same size and every pixel alike.
    bool SamePixels(const Picture& other) const;

    void Fill(double x, double y, double w, double h, Rgb colour);
    // A line through the points, `thickness` pixels wide, ends and joins rounded.
    void Line(const std::vector<std::pair<double, double>>& points, double thickness, Rgb colour);
    // Words with their baseline starting at (x, y) (or ending, or centred on x), `size` pixels
    // high; `upright` turns them a quarter to read from the bottom up.
    void Text(const Font& font, double x, double y, const std::string& text, double size,
              Rgb colour, Align align = Align::Left, bool upright = false);
    double TextWidth(const Font& font, const std::string& text, double size) const;

    bool WritePng(const std::filesystem::path& file, std::string& error) const;
    // A PNG file, or nothing when it cannot be read as one.
    static std::optional<Picture> ReadPng(const std::filesystem::path& file);

  private:
    explicit Picture(cairo_surface_t* surface);
    cairo_surface_t* surface_ = nullptr;
    cairo_t* cr_ = nullptr;
};

}  // namespace jc::levels
