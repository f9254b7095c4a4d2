// Draws the program's badges (64 x 64 PNG), map widgets (32 x 32 PNG) and image
// fills (1024 x 768 JPEG textures) into a resources folder. Every picture is
// drawn from fixed figures, so running it again gives the same files.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRandomGenerator>
#include <QtMath>
#include <cstdio>
#include <functional>
#include <map>
#include <string>

namespace {

const QColor kInk(40, 40, 48);
// In units of the 64 grid: 3 pixels on a badge, 1.5 on a 32 pixel widget.
const double kPen = 3.0;

using Figure = std::function<void(QPainter&)>;

// The round cap matters for more than line ends: a point drawn with this pen becomes a round dot
// as wide as the pen.
QPen Ink(double width = kPen) {
  QPen pen(kInk, width);
  pen.setJoinStyle(Qt::RoundJoin);
  pen.setCapStyle(Qt::RoundCap);
  return pen;
}

// Figures are drawn on a 64 x 64 grid and scaled to the image.
bool Save(const QString& folder, const QString& name, int size, const Figure& figure) {
  QImage image(size, size, QImage::Format_ARGB32);
  // A new QImage holds undefined pixels, so it must be cleared before drawing. Whatever the figure
  // leaves uncovered stays transparent.
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(size / 64.0, size / 64.0);
  // Every figure starts with this pen and no brush on its own new painter, so a figure may change
  // either without putting it back.
  painter.setPen(Ink());
  figure(painter);
  // Ends painting before the image is written. The save returns false if the file can't be
  // written, for instance when the folder is missing.
  painter.end();
  return image.save(folder + "/" + name + ".png", "PNG");
}

void Person(QPainter& p) {
  p.setBrush(QColor(120, 170, 220));
  p.drawEllipse(QPointF(32, 20), 11, 11);
  QPainterPath body;
  body.moveTo(12, 58);
  // With both control points at y 36 the shoulders rise only to 41.5, which leaves a gap below the
  // head, whose lower edge is at 31.
  body.cubicTo(12, 36, 52, 36, 52, 58);
  body.closeSubpath();
  p.drawPath(body);
}

void Clock(QPainter& p) {
  p.setBrush(QColor(250, 245, 225));
  p.drawEllipse(QPointF(32, 32), 26, 26);
  for (int hour = 0; hour < 12; ++hour) {
    // Steps of 30 degrees from three o'clock, running clockwise because y grows downwards. Hour 3
    // gives the mark at the bottom, from (32, 53) to (32, 56).
    const double a = hour * M_PI / 6;
    p.drawLine(QPointF(32 + 21 * std::cos(a), 32 + 21 * std::sin(a)),
               QPointF(32 + 24 * std::cos(a), 32 + 24 * std::sin(a)));
  }
  p.drawLine(QPointF(32, 32), QPointF(32, 14));
  p.drawLine(QPointF(32, 32), QPointF(45, 38));
}

void Tools(QPainter& p) {
  // A wrench across a screwdriver.
  p.save();
  // Each tool is drawn around its own origin, turned about the middle of the badge. The save and
  // restore keep the first turn from adding to the second.
  p.translate(32, 32);
  p.rotate(45);
  p.setBrush(QColor(170, 170, 180));
  p.drawRoundedRect(QRectF(-4, -22, 8, 40), 3, 3);
  p.drawEllipse(QPointF(0, -24), 9, 9);
  // Opens the wrench's jaw by painting white over the top of its head, so it must come after the
  // ellipse. The gap is white, not transparent.
  p.setBrush(Qt::white);
  p.drawRect(QRectF(-3, -34, 6, 10));
  p.restore();
  p.save();
  p.translate(32, 32);
  p.rotate(-45);
  p.setBrush(QColor(220, 90, 60));
  p.drawRoundedRect(QRectF(-5, 6, 10, 20), 3, 3);
  p.setBrush(QColor(170, 170, 180));
  p.drawRect(QRectF(-2, -24, 4, 30));
  p.restore();
}

void Calendar(QPainter& p) {
  p.setBrush(Qt::white);
  p.drawRoundedRect(QRectF(8, 12, 48, 44), 4, 4);
  p.setBrush(QColor(210, 70, 60));
  p.drawRect(QRectF(8, 12, 48, 12));
  p.drawLine(QPointF(20, 6), QPointF(20, 16));
  p.drawLine(QPointF(44, 6), QPointF(44, 16));
  p.setPen(Ink(2));
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 4; ++column) {
      // Each point is a dot 2 units wide, from the round pen. They fall at x 17 to 47 and y 32 to
      // 48, inside the page and below its red band.
      p.drawPoint(QPointF(17 + column * 10, 32 + row * 8));
    }
  }
}

void Design(QPainter& p) {
  // A set square and a pencil.
  p.setBrush(QColor(250, 220, 120));
  p.drawPolygon(QPolygonF({QPointF(8, 56), QPointF(8, 12), QPointF(52, 56)}));
  // The hole in the set square is a white triangle painted on top, so the background does not show
  // through it.
  p.setBrush(Qt::white);
  p.drawPolygon(QPolygonF({QPointF(16, 48), QPointF(16, 32), QPointF(32, 48)}));
  p.save();
  p.translate(44, 20);
  // Turns the pencil clockwise: its tip at (0, 18) lands near (31, 33), pointing down and to the
  // left.
  p.rotate(45);
  p.setBrush(QColor(90, 140, 200));
  p.drawRect(QRectF(-4, -16, 8, 26));
  p.setBrush(QColor(240, 210, 170));
  p.drawPolygon(QPolygonF({QPointF(-4, 10), QPointF(4, 10), QPointF(0, 18)}));
  p.restore();
}

void Web(QPainter& p) {
  p.setBrush(QColor(150, 200, 240));
  p.drawEllipse(QPointF(32, 32), 26, 26);
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(32, 32), 11, 26);
  p.drawLine(QPointF(6, 32), QPointF(58, 32));
  p.drawLine(QPointF(32, 6), QPointF(32, 58));
  // At 13 units from the centre the circle is about 22.5 wide on each side. These lines reach 21,
  // so they stop just inside the outline.
  p.drawLine(QPointF(11, 19), QPointF(53, 19));
  p.drawLine(QPointF(11, 45), QPointF(53, 45));
}

void Star(QPainter& p) {
  QPolygonF star;
  for (int i = 0; i < 10; ++i) {
    // Ten corners 36 degrees apart, alternately far and near, starting at the top: corner 0 is at
    // (32, 7). The lower points reach only about y 56, so the centre sits at 34 to balance the
    // star in the square.
    const double r = i % 2 == 0 ? 27 : 11, a = -M_PI / 2 + i * M_PI / 5;
    star << QPointF(32 + r * std::cos(a), 34 + r * std::sin(a));
  }
  p.setBrush(QColor(250, 200, 40));
  p.drawPolygon(star);
}

void Flag(QPainter& p) {
  p.drawLine(QPointF(14, 6), QPointF(14, 60));
  p.setBrush(QColor(220, 60, 50));
  QPainterPath cloth;
  cloth.moveTo(14, 8);
  cloth.cubicTo(28, 2, 36, 16, 54, 10);
  cloth.lineTo(54, 34);
  // Runs back along the lower edge with the upper edge's points moved down by 24, so both edges
  // wave alike and the cloth keeps its height.
  cloth.cubicTo(36, 40, 28, 26, 14, 32);
  cloth.closeSubpath();
  p.drawPath(cloth);
}

void Check(QPainter& p) {
  p.setBrush(QColor(110, 190, 90));
  p.drawEllipse(QPointF(32, 32), 26, 26);
  // Set after the disc is drawn, so the disc keeps its ink outline and only the tick is white.
  p.setPen(QPen(Qt::white, 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPolyline(QPolygonF({QPointF(19, 33), QPointF(28, 43), QPointF(46, 21)}));
}

void Cross(QPainter& p) {
  p.setBrush(QColor(220, 70, 60));
  p.drawEllipse(QPointF(32, 32), 26, 26);
  p.setPen(QPen(Qt::white, 7, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(22, 22), QPointF(42, 42));
  p.drawLine(QPointF(42, 22), QPointF(22, 42));
}

void Warning(QPainter& p) {
  p.setBrush(QColor(250, 200, 40));
  p.drawPolygon(QPolygonF({QPointF(32, 6), QPointF(60, 56), QPointF(4, 56)}));
  // The thick pen's round ends stretch the stroke to y 21 to 41, and the point below becomes a dot
  // from 45 to 51, leaving a gap of 4.
  p.setPen(Ink(6));
  p.drawLine(QPointF(32, 24), QPointF(32, 38));
  p.drawPoint(QPointF(32, 48));
}

void Question(QPainter& p) {
  p.setBrush(QColor(90, 140, 220));
  p.drawEllipse(QPointF(32, 32), 26, 26);
  p.setPen(QPen(Qt::white, 6, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  // Qt counts arc angles in sixteenths of a degree, and a negative span runs clockwise. From the
  // left side, 250 degrees over the top ends near (35, 31), close enough for the thick stem to
  // join it.
  p.drawArc(QRectF(22, 14, 20, 18), 180 * 16, -250 * 16);
  p.drawLine(QPointF(32, 32), QPointF(32, 38));
  p.drawPoint(QPointF(32, 48));
}

void Idea(QPainter& p) {
  p.setBrush(QColor(255, 230, 110));
  QPainterPath bulb;
  bulb.addEllipse(QPointF(32, 26), 19, 19);
  p.drawPath(bulb);
  p.setBrush(QColor(170, 170, 180));
  // Starts one unit above the bulb's lower edge and is painted after it, so the two meet without a
  // gap.
  p.drawRoundedRect(QRectF(24, 44, 16, 12), 3, 3);
  p.drawLine(QPointF(24, 50), QPointF(40, 50));
}

void Heart(QPainter& p) {
  QPainterPath heart;
  heart.moveTo(32, 56);
  heart.cubicTo(4, 36, 8, 8, 32, 20);
  // Mirrors the first curve about x 32, so a change to one side needs the same change in the
  // other.
  heart.cubicTo(56, 8, 60, 36, 32, 56);
  p.setBrush(QColor(220, 60, 90));
  p.drawPath(heart);
}

void Mail(QPainter& p) {
  p.setBrush(Qt::white);
  p.drawRect(QRectF(6, 16, 52, 34));
  p.drawPolyline(QPolygonF({QPointF(6, 16), QPointF(32, 36), QPointF(58, 16)}));
}

void Home(QPainter& p) {
  p.setBrush(QColor(230, 200, 160));
  // Roof and walls are one outline, so no line is drawn between them. The eaves stand out 6 units
  // on each side.
  p.drawPolygon(QPolygonF({QPointF(32, 8), QPointF(58, 30), QPointF(52, 30), QPointF(52, 56),
                           QPointF(12, 56), QPointF(12, 30), QPointF(6, 30)}));
  p.setBrush(QColor(150, 100, 70));
  p.drawRect(QRectF(27, 40, 10, 16));
}

void Page(QPainter& p) {
  p.setBrush(Qt::white);
  p.drawPolygon(QPolygonF({QPointF(12, 6), QPointF(42, 6), QPointF(54, 18), QPointF(54, 58),
                           QPointF(12, 58)}));
  p.drawPolyline(QPolygonF({QPointF(42, 6), QPointF(42, 18), QPointF(54, 18)}));
  p.setPen(Ink(2));
  // Gives four lines, at 28, 35, 42 and 49.
  for (int y = 28; y <= 50; y += 7) p.drawLine(QPointF(19, y), QPointF(47, y));
}

void Pin(QPainter& p) {
  p.drawLine(QPointF(32, 34), QPointF(32, 60));
  p.setBrush(QColor(220, 60, 50));
  // Painted over the needle, whose top at y 34 lies just inside the head's lower edge at 35.
  p.drawEllipse(QPointF(32, 20), 15, 15);
}

void Book(QPainter& p) {
  p.setBrush(QColor(90, 120, 180));
  p.drawRoundedRect(QRectF(12, 6, 40, 52), 3, 3);
  p.setBrush(Qt::white);
  p.drawRect(QRectF(18, 48, 34, 6));
  p.drawLine(QPointF(20, 6), QPointF(20, 48));
}

void Music(QPainter& p) {
  p.setBrush(kInk);
  p.drawEllipse(QPointF(20, 48), 8, 6);
  p.drawEllipse(QPointF(46, 42), 8, 6);
  // Each stem stands on the right edge of its note: 20 + 8 is 28, and 46 + 8 is 54.
  p.drawLine(QPointF(28, 48), QPointF(28, 12));
  p.drawLine(QPointF(54, 42), QPointF(54, 6));
  p.setPen(Ink(6));
  p.drawLine(QPointF(28, 14), QPointF(54, 8));
}

void Money(QPainter& p) {
  p.setBrush(QColor(240, 200, 70));
  p.drawEllipse(QPointF(32, 32), 26, 26);
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(32, 32), 19, 19);
  // Qt falls back to another family when this one is not installed, so the shape of the sign
  // depends on the machine's fonts.
  QFont font("DejaVu Sans", 22, QFont::Bold);
  p.setFont(font);
  p.drawText(QRectF(0, 0, 64, 64), Qt::AlignCenter, "$");
}

// The map's widgets.
void ArrowLink(QPainter& p) {
  p.setPen(Ink(5));
  // The shaft ends inside the arrowhead, which is painted over it and hides the round end.
  p.drawLine(QPointF(10, 54), QPointF(48, 16));
  p.setBrush(kInk);
  p.drawPolygon(QPolygonF({QPointF(56, 8), QPointF(52, 30), QPointF(34, 12)}));
}

// The outline's expand triangle: pointing right (collapsed) or down
// (expanded), darker while pressed.
void Triangle(QPainter& p, bool down, bool pressed) {
  p.setPen(Qt::NoPen);
  // With no outline, the fill alone shows the shape, and the darker ink marks the pressed state.
  p.setBrush(pressed ? kInk : QColor(100, 100, 108));
  QPolygonF right({QPointF(22, 16), QPointF(46, 32), QPointF(22, 48)});
  if (down) right = QPolygonF({QPointF(16, 22), QPointF(48, 22), QPointF(32, 46)});
  p.drawPolygon(right);
}

void Padlock(QPainter& p, bool locked) {
  p.setBrush(Qt::NoBrush);
  p.setPen(Ink(6));
  QPainterPath shackle;
  shackle.moveTo(locked ? 46 : 58, 30);
  shackle.lineTo(locked ? 46 : 58, 20);
  // The arc runs anticlockwise from the right leg over the top to the left one. Open, it moves 12
  // to the right and its left end stays at y 20, clear of the body's top at 28.
  shackle.arcTo(QRectF(locked ? 18 : 30, 6, 28, 28), 0, 180);
  if (locked) shackle.lineTo(18, 30);
  p.drawPath(shackle);
  p.setPen(Ink());
  p.setBrush(locked ? QColor(200, 150, 40) : QColor(200, 200, 200));
  // Drawn last, so the body covers the lower ends of the locked shackle.
  p.drawRoundedRect(QRectF(10, 28, 44, 30), 4, 4);
}

// Two chain links: joined in colour when the note links elsewhere, apart and
// grey when it does not.
void ChainLinks(QPainter& p, bool joined) {
  p.save();
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(joined ? QColor(40, 90, 170) : QColor(165, 165, 165), 6, Qt::SolidLine, Qt::RoundCap));
  p.translate(32, 32);
  p.rotate(-45);
  // A negative gap makes the links overlap: joined, they run from -28 to 3 and from -3 to 28;
  // apart, from -28 to -3 and from 3 to 28. The outer ends stay in place either way.
  const double gap = joined ? -6 : 6;
  p.drawRoundedRect(QRectF(-28, -9, 28 - gap / 2, 18), 9, 9);
  p.drawRoundedRect(QRectF(gap / 2, -9, 28 - gap / 2, 18), 9, 9);
  p.restore();
}

void Pushpin(QPainter& p, bool stuck) {
  p.save();
  if (!stuck) {
    // Moves the centre to the origin, turns, and moves back, so the loose pin tilts about the
    // middle of the image and not about its corner.
    p.translate(32, 32);
    p.rotate(40);
    p.translate(-32, -32);
  }
  p.drawLine(QPointF(32, 38), QPointF(32, 60));
  p.setBrush(stuck ? QColor(220, 60, 50) : QColor(200, 200, 200));
  p.drawRoundedRect(QRectF(20, 6, 24, 10), 3, 3);
  p.drawPolygon(QPolygonF({QPointF(26, 16), QPointF(38, 16), QPointF(42, 38), QPointF(22, 38)}));
  p.restore();
}

// Textures: drawn from fixed figures and a seeded generator.
bool SaveFill(const QString& folder, const QString& name,
              const std::function<void(QPainter&, QRandomGenerator&)>& texture) {
  QImage image(1024, 768, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  // Each texture gets a new generator with the same seed, so adding or reordering textures does
  // not change the others.
  QRandomGenerator random(1234);
  texture(painter, random);
  painter.end();
  return image.save(folder + "/" + name + ".jpg", "JPG", 85);
}

void Paper(QPainter& p, QRandomGenerator& random) {
  p.fillRect(0, 0, 1024, 768, QColor(250, 246, 232));
  for (int i = 0; i < 6000; ++i) {
    // Gives 225 to 244, so the specks stay a little darker than the paper and blue, 20 lower,
    // stays within range.
    const int shade = 225 + int(random.bounded(20));
    p.setPen(QColor(shade, shade - 4, shade - 20));
    p.drawPoint(int(random.bounded(1024)), int(random.bounded(768)));
  }
}

void Grid(QPainter& p, QRandomGenerator&) {
  p.fillRect(0, 0, 1024, 768, QColor(245, 250, 255));
  p.setPen(QPen(QColor(160, 200, 235), 1));
  // Both sides of the image are multiples of 16, so the squares at the right and bottom edges are
  // whole.
  for (int x = 0; x <= 1024; x += 16) p.drawLine(x, 0, x, 768);
  for (int y = 0; y <= 768; y += 16) p.drawLine(0, y, 1024, y);
}

void Lined(QPainter& p, QRandomGenerator&) {
  p.fillRect(0, 0, 1024, 768, Qt::white);
  p.setPen(QPen(QColor(150, 190, 230), 1.5));
  for (int y = 24; y <= 768; y += 24) p.drawLine(0, y, 1024, y);
  p.setPen(QPen(QColor(235, 120, 120), 1.5));
  // Drawn after the rules, so the margin crosses over them.
  p.drawLine(60, 0, 60, 768);
}

void Dots(QPainter& p, QRandomGenerator&) {
  p.fillRect(0, 0, 1024, 768, Qt::white);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(200, 200, 210));
  for (int y = 10; y < 768; y += 20) {
    // Whole number division gives the row's number: y 10 is row 0 and starts at x 10, y 30 is row
    // 1 and starts at 20. Odd rows are thus shifted by half a step.
    for (int x = (y / 20) % 2 == 0 ? 10 : 20; x < 1024; x += 20) p.drawEllipse(QPointF(x, y), 3, 3);
  }
}

void Stripes(QPainter& p, QRandomGenerator&) {
  p.fillRect(0, 0, 1024, 768, QColor(255, 250, 235));
  p.setPen(QPen(QColor(240, 215, 170), 10));
  // Starts a full height to the left, since each stripe climbs to the right at 45 degrees;
  // otherwise the upper left corner would stay bare. A step of 28 across is about 20 between
  // stripe centres, so stripes and gaps are about equally wide.
  for (int x = -768; x < 1024; x += 28) p.drawLine(x, 768, x + 768, 0);
}

void Wood(QPainter& p, QRandomGenerator& random) {
  p.fillRect(0, 0, 1024, 768, QColor(196, 150, 100));
  for (int y = 0; y < 768; y += 3) {
    const int shade = int(random.bounded(30));
    p.setPen(QPen(QColor(170 + shade, 125 + shade, 80 + shade / 2), 2));
    QPainterPath grain;
    grain.moveTo(0, y);
    for (int x = 0; x <= 1024; x += 128) {
      // Each piece ends on the line's own height and only its control point moves, by up to 4, so
      // the grain strays about 2 pixels at most. The last piece runs past the right edge and is
      // clipped.
      grain.quadTo(x + 64, y + 4 * std::sin((x + y) / 90.0), x + 128, y);
    }
    p.drawPath(grain);
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Needed for drawing text, and created before the argument count is checked: Qt removes the
  // options it knows, such as -platform, from argc and argv.
  QGuiApplication application(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_images RESOURCES-FOLDER\n");
    return 2;
  }
  const QString root = QString::fromLocal8Bit(argv[1]);
  const QString badges = root + "/badges", fills = root + "/fill";
  // Also creates the missing parent folders, the root included, and succeeds when the folder is
  // already there.
  QDir().mkpath(badges);
  QDir().mkpath(fills);
  // The keys become the file names, so each must be unique; the map keeps only one entry for a
  // key.
  const std::map<std::string, Figure> badgeFigures{
      {"person", Person}, {"clock", Clock},     {"tools", Tools},       {"calendar", Calendar},
      {"design", Design}, {"web", Web},         {"star", Star},         {"flag", Flag},
      {"check", Check},   {"cross", Cross},     {"warning", Warning},   {"question", Question},
      {"idea", Idea},     {"heart", Heart},     {"mail", Mail},         {"home", Home},
      {"page", Page},     {"pin", Pin},         {"book", Book},         {"music", Music},
      {"money", Money}};
  bool ok = true;
  for (const auto& [name, figure] : badgeFigures) {
    // The save stands on the left so that it runs even after an earlier failure. With ok first,
    // one failed file would skip all the rest.
    ok = Save(badges, QString::fromStdString(name), 64, figure) && ok;
  }
  ok = Save(root, "arrowlink", 32, ArrowLink) && ok;
  ok = Save(root, "arrowright", 32, [](QPainter& p) { Triangle(p, false, false); }) && ok;
  ok = Save(root, "arrowdown", 32, [](QPainter& p) { Triangle(p, true, false); }) && ok;
  // The pressed triangle exists only pointing right; there is no pressed form of the downward one.
  ok = Save(root, "arrowtrans", 32, [](QPainter& p) { Triangle(p, false, true); }) && ok;
  ok = Save(root, "locked", 32, [](QPainter& p) { Padlock(p, true); }) && ok;
  ok = Save(root, "unlocked", 32, [](QPainter& p) { Padlock(p, false); }) && ok;
  ok = Save(root, "links", 32, [](QPainter& p) { ChainLinks(p, true); }) && ok;
  ok = Save(root, "nolinks", 32, [](QPainter& p) { ChainLinks(p, false); }) && ok;
  ok = Save(root, "sticky", 32, [](QPainter& p) { Pushpin(p, true); }) && ok;
  ok = Save(root, "unsticky", 32, [](QPainter& p) { Pushpin(p, false); }) && ok;
  ok = SaveFill(fills, "paper", Paper) && ok;
  ok = SaveFill(fills, "grid", Grid) && ok;
  ok = SaveFill(fills, "lined", Lined) && ok;
  ok = SaveFill(fills, "dots", Dots) && ok;
  ok = SaveFill(fills, "stripes", Stripes) && ok;
  ok = SaveFill(fills, "wood", Wood) && ok;
  // Returns 0 only when every image was written; 1 means that at least one save failed, and 2
  // above means wrong usage.
  return ok ? 0 : 1;
}
