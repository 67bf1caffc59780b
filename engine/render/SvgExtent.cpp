#include "engine/render/SvgExtent.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

namespace engine {

namespace {

bool isSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// An affine transform: x' = a x + c y + e, y' = b x + d y + f.
struct Affine {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
    Affine then(const Affine& o) const {  // this, followed by o
        return {o.a * a + o.c * b, o.b * a + o.d * b,       o.a * c + o.c * d,
                o.b * c + o.d * d, o.a * e + o.c * f + o.e, o.b * e + o.d * f + o.f};
    }
    // The most a stroke's width grows under it: the rasteriser strokes the transformed outline
    // as wide across as along, its width times the mean of the two axes' scales (never more
    // than the larger).
    double strokeScale() const { return std::max(std::hypot(a, c), std::hypot(b, d)); }
};

// A box that grows to hold points.
struct Box {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty = true;
    void add(double x, double y) {
        if (empty) {
            x0 = x1 = x;
            y0 = y1 = y;
            empty = false;
        }
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
    }
    void add(const Box& o) {
        if (o.empty) return;
        add(o.x0, o.y0);
        add(o.x1, o.y1);
    }
    Box grown(double by) const { return empty ? *this : Box{x0 - by, y0 - by, x1 + by, y1 + by, false}; }
    Box through(const Affine& t) const {
        Box out;
        if (empty) return out;
        for (double x : {x0, x1})
            for (double y : {y0, y1}) out.add(t.a * x + t.c * y + t.e, t.b * x + t.d * y + t.f);
        return out;
    }
};

// Reads numbers one after another, SVG style: "10-5", ".5.5" and "1e-3,2" are two numbers.
class Numbers {
public:
    explicit Numbers(std::string_view text) : text_(text) {}
    bool atEnd() {
        skip();
        return p_ >= text_.size();
    }
    char peek() {
        skip();
        return p_ < text_.size() ? text_[p_] : '\0';
    }
    void advance() { ++p_; }
    std::optional<double> next() {
        skip();
        const size_t start = p_;
        if (p_ < text_.size() && (text_[p_] == '+' || text_[p_] == '-')) ++p_;
        bool digits = false;
        while (p_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[p_]))) ++p_, digits = true;
        if (p_ < text_.size() && text_[p_] == '.') {
            ++p_;
            while (p_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[p_]))) ++p_, digits = true;
        }
        if (!digits) {
            p_ = start;
            return std::nullopt;
        }
        if (p_ < text_.size() && (text_[p_] == 'e' || text_[p_] == 'E')) {
            size_t q = p_ + 1;
            if (q < text_.size() && (text_[q] == '+' || text_[q] == '-')) ++q;
            if (q < text_.size() && std::isdigit(static_cast<unsigned char>(text_[q]))) {
                while (q < text_.size() && std::isdigit(static_cast<unsigned char>(text_[q]))) ++q;
                p_ = q;
            }
        }
        const std::string number(text_.substr(start, p_ - start));
        const double value = std::strtod(number.c_str(), nullptr);
        if (!std::isfinite(value)) return std::nullopt;
        return value;
    }

private:
    void skip() {
        while (p_ < text_.size() && (isSpace(text_[p_]) || text_[p_] == ',')) ++p_;
    }
    std::string_view text_;
    size_t p_ = 0;
};

// A length that is a plain number (or in px); nullopt for percentages, other units and junk.
std::optional<double> plainNumber(std::string_view text) {
    Numbers n(text);
    std::optional<double> value = n.next();
    if (!value) return std::nullopt;
    if (n.peek() == 'p') {  // "px"
        n.advance();
        if (n.peek() != 'x') return std::nullopt;
        n.advance();
    }
    return n.atEnd() ? value : std::nullopt;
}

// The transform list of a transform attribute; nullopt when it cannot be read.
std::optional<Affine> transformOf(std::string_view text) {
    Affine all;
    size_t p = 0;
    while (true) {
        while (p < text.size() && (isSpace(text[p]) || text[p] == ',')) ++p;
        if (p >= text.size()) return all;
        const size_t open = text.find('(', p), close = text.find(')', p);
        if (open == std::string_view::npos || close == std::string_view::npos || close < open) return std::nullopt;
        std::string_view name = text.substr(p, open - p);
        while (!name.empty() && isSpace(name.back())) name.remove_suffix(1);
        Numbers n(text.substr(open + 1, close - open - 1));
        std::vector<double> v;
        while (auto x = n.next()) v.push_back(*x);
        if (!n.atEnd()) return std::nullopt;
        Affine t;
        const double toRadians = 3.14159265358979323846 / 180;
        if (name == "matrix" && v.size() == 6) {
            t = {v[0], v[1], v[2], v[3], v[4], v[5]};
        } else if (name == "translate" && (v.size() == 1 || v.size() == 2)) {
            t.e = v[0];
            t.f = v.size() == 2 ? v[1] : 0;
        } else if (name == "scale" && (v.size() == 1 || v.size() == 2)) {
            t.a = v[0];
            t.d = v.size() == 2 ? v[1] : v[0];
        } else if (name == "rotate" && (v.size() == 1 || v.size() == 3)) {
            const double cs = std::cos(v[0] * toRadians), sn = std::sin(v[0] * toRadians);
            t = {cs, sn, -sn, cs, 0, 0};
            if (v.size() == 3)  // about (cx, cy)
                t = Affine{1, 0, 0, 1, -v[1], -v[2]}.then(t).then(Affine{1, 0, 0, 1, v[1], v[2]});
        } else if (name == "skewX" && v.size() == 1) {
            t.c = std::tan(v[0] * toRadians);
        } else if (name == "skewY" && v.size() == 1) {
            t.b = std::tan(v[0] * toRadians);
        } else {
            return std::nullopt;
        }
        // The list's first transform is the outermost: later ones apply to the points first.
        all = t.then(all);
        p = close + 1;
    }
}

// The points and control points of path data; nullopt for arcs and anything unreadable.
std::optional<Box> pathBox(std::string_view d) {
    Box box;
    Numbers n(d);
    double x = 0, y = 0, startX = 0, startY = 0;
    double controlX = 0, controlY = 0;  // the last curve's last control point
    char command = 0, last = 0;
    while (!n.atEnd()) {
        const char c = n.peek();
        if (std::isalpha(static_cast<unsigned char>(c))) {
            command = c;
            n.advance();
        } else if (command == 0) {
            return std::nullopt;
        }
        const bool relative = std::islower(static_cast<unsigned char>(command)) != 0;
        const double ox = relative ? x : 0, oy = relative ? y : 0;
        auto read = [&](int count, std::array<double, 6>& v) {
            for (int i = 0; i < count; ++i) {
                auto value = n.next();
                if (!value) return false;
                v[static_cast<size_t>(i)] = *value;
            }
            return true;
        };
        std::array<double, 6> v{};
        const bool smoothAfterCubic = last == 'C' || last == 'c' || last == 'S' || last == 's';
        const bool smoothAfterQuad = last == 'Q' || last == 'q' || last == 'T' || last == 't';
        switch (command) {
            case 'M':
            case 'm':
                if (!read(2, v)) return std::nullopt;
                x = ox + v[0];
                y = oy + v[1];
                startX = x;
                startY = y;
                box.add(x, y);
                command = relative ? 'l' : 'L';  // further pairs are lines
                break;
            case 'L':
            case 'l':
            case 'T':
            case 't':
                if (!read(2, v)) return std::nullopt;
                if (command == 'T' || command == 't') {
                    controlX = smoothAfterQuad ? 2 * x - controlX : x;
                    controlY = smoothAfterQuad ? 2 * y - controlY : y;
                    box.add(controlX, controlY);
                }
                x = ox + v[0];
                y = oy + v[1];
                box.add(x, y);
                break;
            case 'H':
            case 'h':
                if (!read(1, v)) return std::nullopt;
                x = ox + v[0];
                box.add(x, y);
                break;
            case 'V':
            case 'v':
                if (!read(1, v)) return std::nullopt;
                y = oy + v[0];
                box.add(x, y);
                break;
            case 'C':
            case 'c':
                if (!read(6, v)) return std::nullopt;
                box.add(ox + v[0], oy + v[1]);
                controlX = ox + v[2];
                controlY = oy + v[3];
                box.add(controlX, controlY);
                x = ox + v[4];
                y = oy + v[5];
                box.add(x, y);
                break;
            case 'S':
            case 's':
                if (!read(4, v)) return std::nullopt;
                box.add(smoothAfterCubic ? 2 * x - controlX : x, smoothAfterCubic ? 2 * y - controlY : y);
                controlX = ox + v[0];
                controlY = oy + v[1];
                box.add(controlX, controlY);
                x = ox + v[2];
                y = oy + v[3];
                box.add(x, y);
                break;
            case 'Q':
            case 'q':
                if (!read(4, v)) return std::nullopt;
                controlX = ox + v[0];
                controlY = oy + v[1];
                box.add(controlX, controlY);
                x = ox + v[2];
                y = oy + v[3];
                box.add(x, y);
                break;
            case 'Z':
            case 'z':
                x = startX;
                y = startY;
                break;
            default:
                return std::nullopt;  // arcs, and what is not path data
        }
        last = command;
        if (command == 'Z' || command == 'z') command = 0;
    }
    return box;
}

struct Attribute {
    std::string_view name, value;
};

// A tag: an element's start or end, or a comment, instruction or declaration ("other").
struct Tag {
    enum Kind { Start, End, Other } kind = Other;
    std::string_view name;
    std::vector<Attribute> attributes;
    bool selfClosing = false;
    size_t end = 0;  // just past its '>'
};

// The tag at `at` (a '<'); nullopt when it is not well formed.
std::optional<Tag> readTag(std::string_view text, size_t at) {
    Tag tag;
    auto closeOf = [&](std::string_view marker, size_t from) -> std::optional<Tag> {
        const size_t close = text.find(marker, from);
        if (close == std::string_view::npos) return std::nullopt;
        tag.end = close + marker.size();
        return tag;
    };
    if (text.substr(at, 4) == "<!--") return closeOf("-->", at + 4);
    if (text.substr(at, 9) == "<![CDATA[") return closeOf("]]>", at + 9);
    if (text.substr(at, 2) == "<?") return closeOf("?>", at + 2);
    if (text.substr(at, 2) == "<!") return closeOf(">", at + 2);
    size_t p = at + 1;
    if (p < text.size() && text[p] == '/') {
        tag.kind = Tag::End;
        ++p;
    } else {
        tag.kind = Tag::Start;
    }
    const size_t nameBegin = p;
    while (p < text.size() && !isSpace(text[p]) && text[p] != '>' && text[p] != '/') ++p;
    tag.name = text.substr(nameBegin, p - nameBegin);
    if (tag.name.empty()) return std::nullopt;
    while (true) {
        while (p < text.size() && isSpace(text[p])) ++p;
        if (p >= text.size()) return std::nullopt;
        if (text[p] == '>') {
            tag.end = p + 1;
            return tag;
        }
        if (text[p] == '/' && p + 1 < text.size() && text[p + 1] == '>' && tag.kind == Tag::Start) {
            tag.selfClosing = true;
            tag.end = p + 2;
            return tag;
        }
        if (tag.kind == Tag::End) return std::nullopt;
        const size_t attributeBegin = p;
        while (p < text.size() && text[p] != '=' && !isSpace(text[p]) && text[p] != '>') ++p;
        const std::string_view name = text.substr(attributeBegin, p - attributeBegin);
        while (p < text.size() && isSpace(text[p])) ++p;
        if (name.empty() || p >= text.size() || text[p] != '=') return std::nullopt;
        ++p;
        while (p < text.size() && isSpace(text[p])) ++p;
        if (p >= text.size() || (text[p] != '"' && text[p] != '\'')) return std::nullopt;
        const size_t close = text.find(text[p], p + 1);
        if (close == std::string_view::npos) return std::nullopt;
        const std::string_view value = text.substr(p + 1, close - p - 1);
        // The rasteriser ends a tag at its first '>', quoted or not: it would read this one
        // otherwise than here.
        if (value.find('>') != std::string_view::npos) return std::nullopt;
        tag.attributes.push_back({name, value});
        p = close + 1;
    }
}

std::optional<std::string_view> attribute(const Tag& tag, std::string_view name) {
    for (const Attribute& a : tag.attributes)
        if (a.name == name) return a.value;
    return std::nullopt;
}

// The box of one plain shape element placed by the transforms `outer` of the groups around it,
// grown by its stroke; nullopt when it cannot be told. Attributes that could move or grow it
// beyond that make it unknown.
std::optional<Box> shapeBox(const Tag& tag, const Affine& outer) {
    double strokeWidth = 1;
    bool stroked = false;
    for (const Attribute& a : tag.attributes) {
        if (a.name == "style" || a.name == "class" || a.name == "stroke-miterlimit" || a.name == "marker-start" ||
            a.name == "marker-mid" || a.name == "marker-end" || a.name == "filter" || a.name == "vector-effect")
            return std::nullopt;
        if (a.name == "stroke") stroked = a.value != "none";
        if (a.name == "stroke-width") {
            auto width = plainNumber(a.value);
            if (!width || *width < 0) return std::nullopt;
            strokeWidth = *width;
        }
    }
    auto number = [&](std::string_view name, double fallback) -> std::optional<double> {
        auto value = attribute(tag, name);
        return value ? plainNumber(*value) : std::optional<double>(fallback);
    };
    Box box;
    if (tag.name == "rect") {
        auto x = number("x", 0), y = number("y", 0), w = number("width", 0), h = number("height", 0);
        if (!x || !y || !w || !h) return std::nullopt;
        box.add(*x, *y);
        box.add(*x + *w, *y + *h);
    } else if (tag.name == "circle" || tag.name == "ellipse") {
        auto cx = number("cx", 0), cy = number("cy", 0);
        auto rx = tag.name == "circle" ? number("r", 0) : number("rx", 0);
        auto ry = tag.name == "circle" ? rx : number("ry", 0);
        if (!cx || !cy || !rx || !ry) return std::nullopt;
        box.add(*cx - std::abs(*rx), *cy - std::abs(*ry));
        box.add(*cx + std::abs(*rx), *cy + std::abs(*ry));
    } else if (tag.name == "line") {
        auto x1 = number("x1", 0), y1 = number("y1", 0), x2 = number("x2", 0), y2 = number("y2", 0);
        if (!x1 || !y1 || !x2 || !y2) return std::nullopt;
        box.add(*x1, *y1);
        box.add(*x2, *y2);
    } else if (tag.name == "polygon" || tag.name == "polyline") {
        Numbers n(attribute(tag, "points").value_or(""));
        while (auto x = n.next()) {
            auto y = n.next();
            if (!y) return std::nullopt;
            box.add(*x, *y);
        }
        if (!n.atEnd()) return std::nullopt;
    } else if (tag.name == "path") {
        auto d = pathBox(attribute(tag, "d").value_or(""));
        if (!d) return std::nullopt;
        box = *d;
    } else {
        return std::nullopt;
    }
    Affine placed = outer;
    if (auto transform = attribute(tag, "transform")) {
        auto t = transformOf(*transform);
        if (!t) return std::nullopt;
        placed = t->then(outer);
    }
    box = box.through(placed);
    // A stroke reaches half its width beyond the outline, and a mitred corner up to the miter
    // limit (4 unless set) times that; its width is scaled alike across and along.
    if (stroked) box = box.grown(2 * strokeWidth * placed.strokeScale());
    return box;
}

// Reads the element whose start tag is `tag`, all it holds, from the content; sets `end` past
// it. Its box placed by the transforms `outer` of the groups around it, or nullopt when it
// cannot be told (and when the text is not well formed: `end` is then 0).
std::optional<Box> elementBox(std::string_view text, const Tag& tag, const Affine& outer, size_t& end) {
    end = tag.end;
    if (tag.selfClosing) return shapeBox(tag, outer);
    // A group of plain shapes, without settings its shapes would take from it.
    bool known = tag.name == "g";
    for (const Attribute& a : tag.attributes)
        if (a.name != "transform" && a.name != "id" && a.name != "opacity" && a.name != "fill" && a.name != "clip-path")
            known = false;
    // Its shapes are placed through its own transform, then the groups' around it.
    Affine placed = outer;
    if (auto transform = attribute(tag, "transform")) {
        if (auto t = transformOf(*transform))
            placed = t->then(outer);
        else
            known = false;
    }
    Box box;
    size_t p = tag.end;
    while (true) {
        const size_t next = text.find('<', p);
        if (next == std::string_view::npos) {
            end = 0;
            return std::nullopt;
        }
        std::optional<Tag> inner = readTag(text, next);
        if (!inner) {
            end = 0;
            return std::nullopt;
        }
        if (inner->kind == Tag::End) {
            if (inner->name != tag.name) {
                end = 0;
                return std::nullopt;
            }
            end = inner->end;
            break;
        }
        if (inner->kind == Tag::Other) {
            p = inner->end;
            continue;
        }
        size_t innerEnd = 0;
        std::optional<Box> innerBox = elementBox(text, *inner, placed, innerEnd);
        if (innerEnd == 0) {
            end = 0;
            return std::nullopt;
        }
        if (innerBox)
            box.add(*innerBox);
        else
            known = false;
        p = innerEnd;
    }
    if (!known) return std::nullopt;
    return box;
}

}  // namespace

std::optional<std::vector<SvgPart>> svgParts(std::string_view content) {
    std::vector<SvgPart> parts;
    size_t p = 0;
    while (p < content.size()) {
        const size_t next = content.find('<', p);
        if (next != p) {  // text between elements
            const size_t end = next == std::string_view::npos ? content.size() : next;
            parts.push_back({p, end, false, 0, 0});
            p = end;
            continue;
        }
        std::optional<Tag> tag = readTag(content, p);
        if (!tag || tag->kind == Tag::End) return std::nullopt;
        SvgPart part{p, tag->end, false, 0, 0};
        if (tag->kind == Tag::Start) {
            size_t end = 0;
            std::optional<Box> box = elementBox(content, *tag, Affine{}, end);
            if (end == 0) return std::nullopt;
            part.end = end;
            // Numbers past the doubles' range make no extent (not a number compares with no row).
            if (box && !std::isnan(box->y0) && !std::isnan(box->y1)) {
                part.bounded = true;
                // An element with nothing in it draws nothing: an extent that reaches no row.
                part.top = box->empty ? 1e300 : box->y0;
                part.bottom = box->empty ? -1e300 : box->y1;
            }
        }
        parts.push_back(part);
        p = part.end;
    }
    return parts;
}

}  // namespace engine
