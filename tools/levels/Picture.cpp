// Cairo's image surfaces hold premultiplied ARGB in native-endian 32-bit words; every picture
// here is opaque, so a pixel's bytes are its colour. A FreeType face lives as long as Cairo
// keeps its font face (Cairo may cache one past the last picture that used it), so the face and
// its FreeType library are freed by the font face's own destroy callback.
#include "tools/levels/Picture.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdint>
#include <cstring>

namespace jc::levels {

namespace {

// Both handles start null so that FreeFace can clean up after a constructor that stopped halfway.
struct FreeTypeFace {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
};

// Cairo tells user data apart by the key's address, so this must stay one object that outlives
// every font face; its contents are not read.
const cairo_user_data_key_t kFaceKey{};

// The face goes before the library, because FT_Done_FreeType also destroys the faces still open in
// it and a later FT_Done_Face would touch freed memory.
void FreeFace(void* data) {
    auto* f = static_cast<FreeTypeFace*>(data);
    if (f->face) FT_Done_Face(f->face);
    if (f->library) FT_Done_FreeType(f->library);
    delete f;
}

void SetColour(cairo_t* cr, Rgb c) {
    cairo_set_source_rgb(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0);
}

}  // namespace

// Failures are reported through error_ and an early return, each freeing f first. Only a
// successful cairo_font_face_set_user_data hands f to Cairo.
Font::Font(const std::filesystem::path& file) {
    auto* f = new FreeTypeFace;
    if (FT_Init_FreeType(&f->library) != 0) {
        error_ = "FreeType would not start";
        FreeFace(f);
        return;
    }
    if (FT_New_Face(f->library, file.string().c_str(), 0, &f->face) != 0) {
        error_ = "cannot read the font " + file.string();
        FreeFace(f);
        return;
    }
    face_ = cairo_ft_font_face_create_for_ft_face(f->face, 0);
    if (cairo_font_face_set_user_data(face_, &kFaceKey, f, FreeFace) != CAIRO_STATUS_SUCCESS) {
        // The callback was not attached, so f is still ours: drop the font face that points at it
        // first, then free it by hand. The null keeps the destructor from dropping the face twice.
        cairo_font_face_destroy(face_);
        face_ = nullptr;
        FreeFace(f);
        error_ = "Cairo would not take the font " + file.string();
    }
}

Font::~Font() {
    if (face_) cairo_font_face_destroy(face_);
}

std::filesystem::path GameFontFile(const std::filesystem::path& assets) {
    return assets / "Fonts" / "Comfortaa-Bold.ttf";
}

Picture::Picture(int width, int height, Rgb background)
    : Picture(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height)) {
    SetColour(cr_, background);
    cairo_paint(cr_);
}

// Takes over the caller's reference to the surface. cairo_create adds one of its own, so the
// destructor has to release both.
Picture::Picture(cairo_surface_t* surface) : surface_(surface), cr_(cairo_create(surface)) {}

Picture::Picture(Picture&& other) noexcept : surface_(other.surface_), cr_(other.cr_) {
    other.surface_ = nullptr;
    other.cr_ = nullptr;
}

// The swap leaves the old surface and context in `other`, whose destructor releases them;
// assigning a picture to itself changes nothing.
Picture& Picture::operator=(Picture&& other) noexcept {
    std::swap(surface_, other.surface_);
    std::swap(cr_, other.cr_);
    return *this;
}

Picture::~Picture() {
    if (cr_) cairo_destroy(cr_);
    if (surface_) cairo_surface_destroy(surface_);
}

int Picture::width() const {
    return cairo_image_surface_get_width(surface_);
}

int Picture::height() const {
    return cairo_image_surface_get_height(surface_);
}

// Outside the picture the answer is a value-initialised Rgb, not an error.
Rgb Picture::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width() || y >= height()) return {};
    cairo_surface_flush(surface_);
    // Rows are stepped by the stride, since Cairo may pad them beyond 4 * width bytes.
    const unsigned char* row =
        cairo_image_surface_get_data(surface_) + y * cairo_image_surface_get_stride(surface_);
    std::uint32_t pixel;
    std::memcpy(&pixel, row + 4 * x, 4);
    // Each cast keeps the low eight bits: 0x00C4C9D4 gives 196, 201, 212.
    return {static_cast<unsigned char>(pixel >> 16), static_cast<unsigned char>(pixel >> 8),
            static_cast<unsigned char>(pixel)};
}

bool Picture::SamePixels(const Picture& other) const {
    if (width() != other.width() || height() != other.height()) return false;
    for (int y = 0; y < height(); ++y)
        for (int x = 0; x < width(); ++x)
            if (!(At(x, y) == other.At(x, y))) return false;
    return true;
}

// An edge off the pixel grid is antialiased, blending the colour with what lies beneath.
void Picture::Fill(double x, double y, double w, double h, Rgb colour) {
    SetColour(cr_, colour);
    cairo_rectangle(cr_, x, y, w, h);
    cairo_fill(cr_);
}

void Picture::Line(const std::vector<std::pair<double, double>>& points, double thickness,
                   Rgb colour) {
    if (points.empty()) return;
    SetColour(cr_, colour);
    cairo_set_line_width(cr_, thickness);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    // With a single point the path is only this move, and the stroke draws nothing.
    cairo_move_to(cr_, points[0].first, points[0].second);
    for (std::size_t i = 1; i < points.size(); ++i)
        cairo_line_to(cr_, points[i].first, points[i].second);
    cairo_stroke(cr_);
}

double Picture::TextWidth(const Font& font, const std::string& text, double size) const {
    cairo_save(cr_);
    cairo_set_font_face(cr_, font.face());
    cairo_set_font_size(cr_, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr_, text.c_str(), &e);
    cairo_restore(cr_);
    // The advance is how far the pen moves, so it counts trailing spaces, which the ink width
    // would miss.
    return e.x_advance;
}

void Picture::Text(const Font& font, double x, double y, const std::string& text, double size,
                   Rgb colour, Align align, bool upright) {
    if (!font.ok()) return;
    const double w = TextWidth(font, text, size);
    const double shift = align == Align::Left ? 0 : align == Align::Centre ? w / 2 : w;
    cairo_save(cr_);
    cairo_set_font_face(cr_, font.face());
    cairo_set_font_size(cr_, size);
    SetColour(cr_, colour);
    // With the origin moved to (x, y) before turning, the shift runs along the text either way.
    // Centred text 40 wide starts 20 left of x, or 20 below y when upright.
    cairo_translate(cr_, x, y);
    if (upright) cairo_rotate(cr_, -1.5707963267948966);
    cairo_move_to(cr_, -shift, 0);
    cairo_show_text(cr_, text.c_str());
    cairo_restore(cr_);
}

bool Picture::WritePng(const std::filesystem::path& file, std::string& error) const {
    cairo_surface_flush(surface_);
    const cairo_status_t status = cairo_surface_write_to_png(surface_, file.string().c_str());
    if (status == CAIRO_STATUS_SUCCESS) return true;
    error = "cannot write " + file.string() + ": " + cairo_status_to_string(status);
    return false;
}

std::optional<Picture> Picture::ReadPng(const std::filesystem::path& file) {
    cairo_surface_t* read = cairo_image_surface_create_from_png(file.string().c_str());
    if (cairo_surface_status(read) != CAIRO_STATUS_SUCCESS) {
        // On failure Cairo still returns a surface object, in an error state, and it has to be
        // released too.
        cairo_surface_destroy(read);
        return std::nullopt;
    }
    // Onto an opaque canvas, so a picture read back compares with one drawn.
    Picture p(cairo_image_surface_get_width(read), cairo_image_surface_get_height(read), Rgb{});
    cairo_set_source_surface(p.cr_, read, 0, 0);
    cairo_paint(p.cr_);
    // This drops only our reference; the context holds its own while the surface is its source.
    cairo_surface_destroy(read);
    return p;
}

}  // namespace jc::levels
