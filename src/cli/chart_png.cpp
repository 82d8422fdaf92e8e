// SPDX-FileCopyrightText: Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart_png.hpp"

#include <cairo-ft.h>
#include <cairo.h>
#include <ft2build.h>

#include <cmath>
#include <memory>
#include <optional>

#include "common/file_io.hpp"
#include FT_FREETYPE_H

namespace orv::cli {

namespace {

void set(cairo_t* cr, const Rgba& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

void set(cairo_t* cr, const ChartStroke& s) {
    set(cr, s.colour);
    cairo_set_line_width(cr, s.width);
    cairo_set_line_cap(cr, s.end == LineEnd::round    ? CAIRO_LINE_CAP_ROUND
                           : s.end == LineEnd::square ? CAIRO_LINE_CAP_SQUARE
                                                      : CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(cr, s.end == LineEnd::round ? CAIRO_LINE_JOIN_ROUND : CAIRO_LINE_JOIN_MITER);
    static constexpr double kDash[] = {4, 2};
    cairo_set_dash(cr, kDash, s.dashed ? 2 : 0, 0);
}

// The chart's drawing on a cairo context. The texts are in the one face set on the context, so a
// bold label is drawn in it too.
class CairoSurface final : public ChartSurface {
public:
    explicit CairoSurface(cairo_t* cr) : cr_(cr) {}

    void fill_rect(const ChartRect& r, const Rgba& c) override {
        set(cr_, c);
        cairo_rectangle(cr_, r.x, r.y, r.w, r.h);
        cairo_fill(cr_);
    }
    void stroke_rect(const ChartRect& r, const ChartStroke& s) override {
        set(cr_, s);
        cairo_rectangle(cr_, r.x, r.y, r.w, r.h);
        cairo_stroke(cr_);
    }
    void line(ChartPoint a, ChartPoint b, const ChartStroke& s) override {
        set(cr_, s);
        cairo_move_to(cr_, a.x, a.y);
        cairo_line_to(cr_, b.x, b.y);
        cairo_stroke(cr_);
    }
    void fill_polygons(const std::vector<std::vector<ChartPoint>>& polygons, const Rgba& c) override {
        set(cr_, c);
        for (const auto& poly : polygons) {
            if (poly.empty()) continue;
            cairo_move_to(cr_, poly[0].x, poly[0].y);
            for (std::size_t i = 1; i < poly.size(); ++i) cairo_line_to(cr_, poly[i].x, poly[i].y);
            cairo_close_path(cr_);
        }
        cairo_fill(cr_);
    }
    void polyline(const std::vector<ChartPoint>& run, const ChartStroke& s) override {
        if (run.empty()) return;
        set(cr_, s);
        cairo_move_to(cr_, run[0].x, run[0].y);
        for (std::size_t i = 1; i < run.size(); ++i) cairo_line_to(cr_, run[i].x, run[i].y);
        if (run.size() == 1) cairo_line_to(cr_, run[0].x, run[0].y);  // a single day: a dot
        cairo_stroke(cr_);
    }
    void text(const ChartLabel& l, const Rgba& c, double size, bool) override {
        cairo_set_font_size(cr_, size);
        cairo_text_extents_t e;
        cairo_text_extents(cr_, l.text.c_str(), &e);
        const double shift = l.anchor == TextAnchor::middle ? e.x_advance / 2
                             : l.anchor == TextAnchor::end  ? e.x_advance
                                                            : 0;
        cairo_save(cr_);
        cairo_translate(cr_, l.x, l.y);
        if (l.vertical) cairo_rotate(cr_, -M_PI / 2);
        cairo_move_to(cr_, -shift, 0);
        set(cr_, c);
        cairo_show_text(cr_, l.text.c_str());
        cairo_restore(cr_);
    }

private:
    cairo_t* cr_;
};

// The largest font file that is read: the shipped face is some 100 KiB, the largest faces of
// whole scripts some 20 MiB; a larger file (or a device, a FIFO) is no font of ours.
constexpr std::size_t kMaxFontBytes = std::size_t(32) << 20;

// The font face, loaded once and kept for the process: cairo's caches may hold it until the end,
// so the FreeType face under it, and the file's bytes under that, are never freed before them.
// Null when the file is not a regular file of at most kMaxFontBytes, does not load, or loads
// without the glyphs of the chart's digits and letters (a damaged file may still open); `why`
// then says which.
cairo_font_face_t* shipped_face(const std::filesystem::path& font_file, std::string& why) {
    struct Loaded {
        cairo_font_face_t* face = nullptr;
        std::string why;
    };
    static const Loaded loaded = [&]() -> Loaded {
        ReadError error;
        static std::optional<std::string> bytes;
        bytes = read_regular_file(font_file, kMaxFontBytes, &error);
        if (!bytes) return {nullptr, error.message};
        FT_Library lib = nullptr;
        FT_Face ft_face = nullptr;
        if (FT_Init_FreeType(&lib) != 0) return {nullptr, "FreeType does not start"};
        if (FT_New_Memory_Face(lib, reinterpret_cast<const FT_Byte*>(bytes->data()),
                               static_cast<FT_Long>(bytes->size()), 0, &ft_face) != 0) {
            FT_Done_FreeType(lib);
            return {nullptr, "is no font that FreeType reads"};
        }
        for (const FT_ULong c : {FT_ULong('0'), FT_ULong('A'), FT_ULong('a')}) {
            const FT_UInt glyph = FT_Get_Char_Index(ft_face, c);
            if (glyph == 0 || FT_Load_Glyph(ft_face, glyph, FT_LOAD_DEFAULT) != 0) {
                FT_Done_Face(ft_face);
                FT_Done_FreeType(lib);
                return {nullptr, "lacks the glyphs of digits and letters"};
            }
        }
        return {cairo_ft_font_face_create_for_ft_face(ft_face, 0), {}};
    }();
    why = loaded.why;
    return loaded.face;
}

// Whether the face set on `cr` draws the chart's digits and letters: a system without any font
// gives cairo a face that draws nothing.
bool draws_text(cairo_t* cr) {
    cairo_set_font_size(cr, 12);
    cairo_text_extents_t e;
    cairo_text_extents(cr, "0Aa", &e);
    return cairo_status(cr) == CAIRO_STATUS_SUCCESS && e.width > 0 && e.height > 0;
}

}  // namespace

std::string draw_chart_png(const ChartGeometry& g, const std::filesystem::path& font_file, std::string& png,
                           std::string* warning) {
    const int w = static_cast<int>(std::lround(g.width));
    const int h = static_cast<int>(std::lround(g.height));
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h), cairo_surface_destroy);
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        return std::string("cannot make an image of ") + std::to_string(w) + " x " + std::to_string(h) +
               ": " + cairo_status_to_string(cairo_surface_status(surface.get()));
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()), cairo_destroy);
    cairo_t* cr = context.get();

    // The font: the shipped one when it loads, else the system's sans-serif face. A chart whose
    // texts would not show is not drawn: without its hours and months it cannot be read.
    std::string why;
    if (cairo_font_face_t* face = shipped_face(font_file, why)) {
        cairo_set_font_face(cr, face);
    } else {
        cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        if (!draws_text(cr))
            return "the font " + font_file.string() + " does not load (" + why +
                   ") and the system has no sans-serif face to write the chart's texts in";
        if (warning)
            *warning = "the font " + font_file.string() + " does not load (" + why +
                       "); the texts are in the system's sans-serif face";
    }

    CairoSurface drawing(cr);
    draw_chart(g, drawing);
    cairo_surface_flush(surface.get());
    png.clear();
    const auto append = [](void* closure, const unsigned char* data, unsigned int length) {
        static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    const cairo_status_t status = cairo_surface_write_to_png_stream(surface.get(), append, &png);
    if (status != CAIRO_STATUS_SUCCESS) return std::string("cannot encode the image: ") + cairo_status_to_string(status);
    return {};
}

}  // namespace orv::cli
