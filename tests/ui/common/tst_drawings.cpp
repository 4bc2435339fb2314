// Every line drawing of the program, rendered: each label (a text, or a letter with its
// subscript) stays inside the picture and clear of every line and of every other label,
// and no text takes its slant from whoever renders the drawing.

#include "TestSupport.h"
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <optional>

// Resources of a static library are registered by name, outside any namespace.
static void initResources()
{
    Q_INIT_RESOURCE(tolvex);
}

namespace
{

const QString drawingsDir = QStringLiteral(TOLVEX_SOURCE_DIR "/resources/drawings");

constexpr qreal pixelsPerUnit = 4; // render scale: one drawing unit is four pixels
constexpr qreal margin = 40;       // room around the picture, units: a text outside shows
constexpr qreal clearance = 0.5;   // the least gap, units, between a text and anything else

enum class Keep {
    Lines, // everything but the texts, every dashed line drawn solid (a gap hides nothing)
    Label, // the texts of one label only
};

// The labels of a drawing: a text on its own, or a letter with its subscript, written as
// a group that holds texts only.
struct Labels {
    QList<int> ofText;  // the label of each text, in document order
    QStringList titles; // the label's texts joined, for the messages
};

Labels labels(const QByteArray& svg)
{
    // First the groups that hold texts only, then the texts.
    QList<bool> textGroups;
    {
        QXmlStreamReader reader(svg);
        QList<int> open; // the groups around the reader, innermost last
        while (!reader.atEnd()) {
            reader.readNext();
            if (reader.isStartElement()) {
                if (!open.isEmpty() && reader.name() != u"text")
                    textGroups[open.last()] = false;
                if (reader.name() == u"g") {
                    open << int(textGroups.size());
                    textGroups << true;
                } else if (reader.name() != u"svg") {
                    reader.skipCurrentElement();
                }
            } else if (reader.isEndElement() && reader.name() == u"g") {
                open.removeLast();
            }
        }
    }
    Labels result;
    QXmlStreamReader reader(svg);
    int group = -1;        // the group counter of the reader
    int labelOfGroup = -1; // the label of the text-only group the reader is in, or -1
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == u"g") {
            ++group;
            if (textGroups[group]) {
                labelOfGroup = int(result.titles.size());
                result.titles << QString();
            }
        } else if (reader.isEndElement() && reader.name() == u"g") {
            labelOfGroup = -1;
        } else if (reader.isStartElement() && reader.name() == u"text") {
            const QString text = reader.readElementText(QXmlStreamReader::IncludeChildElements);
            if (labelOfGroup < 0) {
                result.ofText << int(result.titles.size());
                result.titles << text;
            } else {
                result.ofText << labelOfGroup;
                result.titles[labelOfGroup] += text;
            }
        }
    }
    return result;
}

// A copy of the drawing that keeps only what `keep` asks for (for Keep::Label, the
// texts whose label is `label`). Groups and the root element stay, so transforms apply.
QByteArray filtered(const QByteArray& svg, Keep keep, const Labels& labels = {}, int label = -1)
{
    QXmlStreamReader reader(svg);
    QByteArray out;
    QXmlStreamWriter writer(&out);
    int text = -1;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() != u"svg" && reader.name() != u"g") {
            bool drop = false;
            if (reader.name() == u"text") {
                ++text;
                drop = keep == Keep::Lines || labels.ofText.value(text) != label;
            } else {
                drop = keep == Keep::Label;
            }
            if (drop) {
                reader.skipCurrentElement();
                continue;
            }
            writer.writeStartElement(reader.namespaceUri().toString(), reader.name().toString());
            for (const QXmlStreamAttribute& a : reader.attributes()) {
                if (a.name() != u"stroke-dasharray")
                    writer.writeAttribute(a);
            }
            continue;
        }
        if (!reader.isStartDocument() && !reader.isEndDocument())
            writer.writeCurrentToken(reader);
    }
    return out;
}

// The drawing rendered with `margin` units of room on every side, by a painter that
// holds `font` (the result sheet renders its picture after writing its report text).
QImage render(const QByteArray& svg, const QSizeF& picture, const QFont& font = QFont())
{
    QSvgRenderer renderer(svg);
    const QSizeF padded = picture + QSizeF(2 * margin, 2 * margin);
    QImage image((padded * pixelsPerUnit).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter,
                    QRectF(QPointF(margin, margin) * pixelsPerUnit, picture * pixelsPerUnit));
    return image;
}

bool ink(QRgb pixel)
{
    return qGray(pixel) < 128;
}

// The box of a text's ink, in drawing units (the picture's top-left corner is 0, 0).
std::optional<QRectF> inkBox(const QImage& image)
{
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (ink(line[x])) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0)
        return std::nullopt;
    return QRectF(QPointF(left, top) / pixelsPerUnit - QPointF(margin, margin),
                  QPointF(right + 1, bottom + 1) / pixelsPerUnit - QPointF(margin, margin));
}

bool linesWithin(const QImage& lines, const QRectF& box)
{
    const QRect pixels = QRectF((box.topLeft() + QPointF(margin, margin)) * pixelsPerUnit,
                                box.size() * pixelsPerUnit)
                             .toAlignedRect()
                             .intersected(lines.rect());
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(lines.constScanLine(y));
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            if (ink(line[x]))
                return true;
        }
    }
    return false;
}

QString describe(const QRectF& r)
{
    return QStringLiteral("(%1, %2)–(%3, %4)")
        .arg(r.left(), 0, 'f', 1)
        .arg(r.top(), 0, 'f', 1)
        .arg(r.right(), 0, 'f', 1)
        .arg(r.bottom(), 0, 'f', 1);
}

} // namespace

class TstDrawings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initResources(); }
    void textsClear_data() { addDrawings(); }
    void textsClear();
    void ownFonts_data() { addDrawings(); }
    void ownFonts();

private:
    static void addDrawings();
    static QByteArray read(const QString& name);
};

void TstDrawings::addDrawings()
{
    QTest::addColumn<QString>("name");
    const QStringList files =
        QDir(drawingsDir).entryList({QStringLiteral("*.svg")}, QDir::Files, QDir::Name);
    QVERIFY(files.size() >= 40);
    for (const QString& file : files)
        QTest::newRow(qPrintable(file)) << file;
}

QByteArray TstDrawings::read(const QString& name)
{
    QFile file(drawingsDir + u'/' + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TstDrawings::textsClear()
{
    QFETCH(QString, name);
    const QByteArray svg = read(name);
    // The program finds its drawings among its resources.
    QVERIFY(QFile::exists(QStringLiteral(":/drawings/") + name));

    QSvgRenderer whole(svg);
    QVERIFY(whole.isValid());
    const QSizeF picture = whole.viewBoxF().size();
    const Labels all = labels(svg);
    const QImage lines = render(filtered(svg, Keep::Lines), picture);

    QList<QRectF> boxes;
    QStringList faults;
    const QRectF inside(QPointF(0, 0), picture);
    for (int i = 0; i < all.titles.size(); ++i) {
        const QString& title = all.titles[i];
        const auto box = inkBox(render(filtered(svg, Keep::Label, all, i), picture));
        if (!box) {
            faults << QStringLiteral("\"%1\" draws nothing").arg(title);
            boxes << QRectF();
            continue;
        }
        boxes << *box;
        const QRectF grown = box->adjusted(-clearance, -clearance, clearance, clearance);
        const QString what = QStringLiteral("\"%1\" %2").arg(title, describe(*box));
        if (!inside.contains(grown))
            faults << what + QStringLiteral(" reaches the picture's edge");
        if (linesWithin(lines, grown))
            faults << what + QStringLiteral(" touches a line");
        for (int j = 0; j < i; ++j) {
            if (!boxes[j].isNull() && grown.intersects(boxes[j]))
                faults << what + QStringLiteral(" touches \"%1\"").arg(all.titles[j]);
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(u'\n' + faults.join(u'\n')));
}

// Every text names its own face, size and slant: the result sheet renders its picture
// with the italic font of its report text still set, and the picture looks as on screen.
void TstDrawings::ownFonts()
{
    QFETCH(QString, name);
    const QByteArray svg = read(name);
    const QSizeF picture = QSvgRenderer(svg).viewBoxF().size();
    QVERIFY(!picture.isEmpty());
    const QFont report(QStringLiteral("DejaVu Serif"), 20, QFont::Normal, true);
    QVERIFY(render(svg, picture) == render(svg, picture, report));
}

TOLVEX_TEST_MAIN(TstDrawings)
#include "tst_drawings.moc"
