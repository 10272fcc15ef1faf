#pragma once
// The drawing surface of the response diagram, in logical units (5655 × 4695,
// origin top left, y downwards). Core code draws on the abstract Canvas; the
// DisplayList records what was drawn, so tests can check exact coordinates
// and the windows can replay it at any size (the "persistent drawing").

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kavelo {

inline constexpr int kCanvasWidth = 5655;
inline constexpr int kCanvasHeight = 4695;

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kBlue{0, 0, 255};
inline constexpr Rgb kDarkRed{128, 0, 0};
inline constexpr Rgb kGrey{128, 128, 128};

/// A position on the canvas, logical units.
struct CanvasPoint {
    double x = 0;
    double y = 0;
    bool operator==(const CanvasPoint&) const = default;
};

/// The pen every operation draws with: width in line-thickness units.
struct Pen {
    int width = 1;
    Rgb colour = kBlack;
    bool operator==(const Pen&) const = default;
};

/// Which point of a text its position gives: by default the top-left corner;
/// a measure written on a dimension line is centred over it.
struct TextAnchor {
    enum Horizontal : std::uint8_t { Left, Centre, Right };
    enum Vertical : std::uint8_t { Top, Middle, Bottom };
    Horizontal horizontal = Left;
    Vertical vertical = Top;
    bool operator==(const TextAnchor&) const = default;
};

/// A drawing surface. Text is placed with its anchor (top-left unless given)
/// at (x, y).
class Canvas {
public:
    virtual ~Canvas() = default;
    virtual void clear() = 0;
    virtual void setPen(Pen pen) = 0;
    virtual void dot(double x, double y) = 0;
    virtual void line(double x1, double y1, double x2, double y2) = 0;
    virtual void text(double x, double y, std::string_view text, TextAnchor anchor = {}) = 0;
    /// A closed area filled with a colour, without an outline.
    virtual void area(std::span<const CanvasPoint> outline, Rgb fill) = 0;
};

/// One recorded drawing operation, with the pen it was drawn with.
struct DotOp {
    double x, y;
    Pen pen;
    bool operator==(const DotOp&) const = default;
};
struct LineOp {
    double x1, y1, x2, y2;
    Pen pen;
    bool operator==(const LineOp&) const = default;
};
struct TextOp {
    double x, y;
    std::string text;
    Pen pen;
    TextAnchor anchor = {};
    bool operator==(const TextOp&) const = default;
};
struct AreaOp {
    std::vector<CanvasPoint> outline;
    Rgb fill;
    bool operator==(const AreaOp&) const = default;
};
using DrawOp = std::variant<DotOp, LineOp, TextOp, AreaOp>;

/// A canvas that keeps what was drawn since the last clear, in order.
class DisplayList final : public Canvas {
public:
    void clear() override {
        ops_.clear();
        ++clearCount_;
    }
    void setPen(Pen pen) override { pen_ = pen; }
    void dot(double x, double y) override { ops_.emplace_back(DotOp{x, y, pen_}); }
    void line(double x1, double y1, double x2, double y2) override {
        ops_.emplace_back(LineOp{x1, y1, x2, y2, pen_});
    }
    void text(double x, double y, std::string_view t, TextAnchor anchor = {}) override {
        ops_.emplace_back(TextOp{x, y, std::string(t), pen_, anchor});
    }
    void area(std::span<const CanvasPoint> outline, Rgb fill) override {
        ops_.emplace_back(AreaOp{{outline.begin(), outline.end()}, fill});
    }

    const std::vector<DrawOp>& ops() const { return ops_; }
    Pen pen() const { return pen_; }
    /// How often the surface was cleared (a recalculation clears once).
    int clearCount() const { return clearCount_; }

    /// The recorded operations of one kind, in order.
    template <typename Op>
    std::vector<Op> opsOf() const {
        std::vector<Op> out;
        for (const auto& op : ops_) {
            if (const auto* o = std::get_if<Op>(&op)) {
                out.push_back(*o);
            }
        }
        return out;
    }

private:
    std::vector<DrawOp> ops_;
    Pen pen_;
    int clearCount_ = 0;
};

}  // namespace kavelo
