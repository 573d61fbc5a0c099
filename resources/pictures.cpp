#include "pictures.h"

#include "runtime/error.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

namespace rt {

namespace {

// Pictures are drawings; a bitmap is one drawn at its own size.
QPixmap render(const QString& path, QSize size = {}) {
    QSvgRenderer svg(path);
    QPixmap pixmap(size.isEmpty() ? svg.defaultSize() : size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    svg.render(&painter);
    return pixmap;
}

// Each picture is drawn once and shared from then on: a window opened a thousand times shows the same
// pixmaps, not a thousand drawings of them. They are given up with the application, while the paint
// system that made them is still there.
struct Drawn {
    QHash<QString, QPixmap> bitmaps;
    QHash<QString, QIcon> icons;
};

Drawn& drawn() {
    static Drawn pictures;
    return pictures;
}

template <class Picture, class Draw>
Picture sharedPicture(QHash<QString, Picture>& pictures, const QString& path, Draw draw) {
    if (const auto it = pictures.constFind(path); it != pictures.constEnd()) return *it;
    if (drawn().bitmaps.isEmpty() && drawn().icons.isEmpty()) qAddPostRoutine([] { drawn() = {}; });
    return *pictures.insert(path, draw());
}

QPixmap bitmapAt(const QString& path) {
    return sharedPicture(drawn().bitmaps, path, [&path] { return render(path); });
}

QString pathOf(const QString& name) {
    return QStringLiteral(":/larkspan/pictures/%1.svg").arg(name);
}

RuntimeError missing(int number) {
    return RuntimeError(326, QStringLiteral("Resource with identifier '%1' not found").arg(number));
}

} // namespace

QPixmap Pictures::bitmap(int number) {
    const QString path = pathOf(QStringLiteral("bitmap%1").arg(number));
    if (!QFile::exists(path)) throw missing(number);
    return bitmapAt(path);
}

QIcon Pictures::icon(int number) {
    const QString path = pathOf(QStringLiteral("icon%1").arg(number));
    if (!QFile::exists(path)) throw missing(number);
    return sharedPicture(drawn().icons, path, [&path] {
        QIcon icon;
        for (int side : {16, 24, 32, 48}) icon.addPixmap(render(path, QSize(side, side)));
        return icon;
    });
}

QPixmap Pictures::imageListPicture(const QString& key) {
    const QString path = pathOf(key);
    if (key != QLatin1String("DragCopy") && key != QLatin1String("DragMove"))
        throw RuntimeError(35601, QStringLiteral("Element not found"));
    return bitmapAt(path);
}

} // namespace rt
