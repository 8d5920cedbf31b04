/*
 * Captures painting as a list of shapes in drawing order. QPainter reports state changes to the
 * engine through updateState, which keeps the latest brush colour, font and transform; each
 * recorded draw call then copies them into its entry. The device owns the engine and gives tests
 * the list, whole or by kind. Coordinates are stored as the painter passed them, with the
 * transform beside them.
 */
#pragma once
// A paint device that records what a painter draws on it: rectangles,
// ellipses and texts, each with the brush colour in force, so drawing code is
// checked by its geometry rather than by pixels.

#include <QLineF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QRectF>
#include <QString>
#include <QTextItem>
#include <QTransform>

#include <vector>

namespace zvarne::testing {

// The engine fills this by position in braces, so the order of the fields matters. Fields that do
// not belong to a kind stay empty or zero.
struct DrawnShape {
    enum Kind { Rect, Ellipse, Text, Line } kind;
    QRectF rect;    // Rect, Ellipse
    QPointF point;  // Text: baseline origin
    QString text;
    QColor brush;
    QFont font;
    double width = 0;      // Text
    QLineF line;           // Line
    QTransform transform;  // from the shape's coordinates to the device's
};

class RecordingPaintEngine final : public QPaintEngine {
public:
    // Claiming all features keeps QPainter from emulating them, such as applying the transform
    // itself before the shapes arrive here.
    RecordingPaintEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    // The list is not cleared here, so a second painter on the same device adds to the shapes of
    // the first.
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& changed) override {
        // Only values flagged as changed may be read from the state; the others keep what was
        // stored earlier. Just the colour is kept, so a brush without a fill style still shows up
        // with its colour.
        if (changed.state() & QPaintEngine::DirtyBrush) brush_ = changed.brush().color();
        if (changed.state() & QPaintEngine::DirtyFont) font_ = changed.font();
        if (changed.state() & QPaintEngine::DirtyTransform) transform_ = changed.transform();
    }
    void drawRects(const QRectF* rects, int count) override {
        for (int i = 0; i < count; ++i)
            shapes.push_back({DrawnShape::Rect, rects[i], {}, {}, brush_, font_, 0, {}, transform_});
    }
    void drawRects(const QRect* rects, int count) override {
        for (int i = 0; i < count; ++i)
            shapes.push_back({DrawnShape::Rect, QRectF(rects[i]), {}, {}, brush_, font_, 0, {}, transform_});
    }
    void drawEllipse(const QRectF& rect) override {
        shapes.push_back({DrawnShape::Ellipse, rect, {}, {}, brush_, font_, 0, {}, transform_});
    }
    void drawEllipse(const QRect& rect) override { drawEllipse(QRectF(rect)); }
    void drawTextItem(const QPointF& point, const QTextItem& item) override {
        // Font and width come from the text item, which describes the text as laid out, rather
        // than from the stored font.
        shapes.push_back({DrawnShape::Text, {}, point, item.text(), brush_, item.font(), item.width(), {}, transform_});
    }
    void drawLines(const QLineF* lines, int count) override {
        for (int i = 0; i < count; ++i)
            shapes.push_back({DrawnShape::Line, {}, {}, {}, brush_, font_, 0, lines[i], transform_});
    }
    // Pixmaps and polygons are accepted but leave no entry, so a test cannot see them in the list.
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    Type type() const override { return QPaintEngine::User; }

    std::vector<DrawnShape> shapes;

private:
    QColor brush_;
    QFont font_;
    QTransform transform_;
};

class RecordingPaintDevice final : public QPaintDevice {
public:
    // At 254 dots per inch one unit is a tenth of a millimetre.
    RecordingPaintDevice(int width, int height, int dpi = 96) : width_(width), height_(height), dpi_(dpi) {}
    QPaintEngine* paintEngine() const override { return &engine_; }
    const std::vector<DrawnShape>& shapes() const { return engine_.shapes; }

    // Returns copies, which stay valid when further painting makes the engine's list grow.
    std::vector<DrawnShape> ofKind(DrawnShape::Kind kind) const {
        std::vector<DrawnShape> result;
        for (const DrawnShape& s : engine_.shapes)
            if (s.kind == kind) result.push_back(s);
        return result;
    }

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth: return width_;
        case PdmHeight: return height_;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return dpi_;
        case PdmDepth: return 32;
        case PdmDevicePixelRatio: return 1;
        // Qt expects this ratio multiplied by its fixed scale, so the bare scale stands for a
        // ratio of 1, in agreement with the case above.
        case PdmDevicePixelRatioScaled: return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
        default: return QPaintDevice::metric(metric);
        }
    }

private:
    int width_;
    int height_;
    int dpi_;
    // Mutable because paintEngine() is const yet has to return an engine that the painter can
    // change.
    mutable RecordingPaintEngine engine_;
};

}  // namespace zvarne::testing
