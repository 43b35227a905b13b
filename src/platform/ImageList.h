#pragma once
// A window's list of pictures, read by key. Pictures may be made on first use.
#include <QHash>
#include <QPixmap>
#include <QString>
#include <functional>

namespace platform {

class ImageList {
public:
    using Maker = std::function<QPixmap()>;
    // Registers a picture made on first use.
    void Add(const QString& key, Maker maker) { makers_.insert(key, std::move(maker)); cache_.remove(key); }
    void Set(const QString& key, const QPixmap& picture) { cache_.insert(key, picture); }
    // The picture of that key; an empty pixmap for an unknown key.
    QPixmap Item(const QString& key)
    {
        auto it = cache_.find(key);
        if (it != cache_.end()) return *it;
        auto mk = makers_.find(key);
        if (mk == makers_.end()) return {};
        QPixmap pm = (*mk)();
        cache_.insert(key, pm);
        return pm;
    }

private:
    QHash<QString, Maker> makers_;
    QHash<QString, QPixmap> cache_;
};

}  // namespace platform
