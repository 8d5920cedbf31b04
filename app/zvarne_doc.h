#pragma once
// The document holds no data of its own: the session lives in the session
// store. It only carries the title, the one the frame's caption shows.

#include <QString>

namespace zvarne::app {

class CZvarneDoc {
public:
    void OnNewDocument();
    void setTitle(const QString& title) { title_ = title; }
    [[nodiscard]] const QString& title() const { return title_; }

private:
    QString title_;
};

}  // namespace zvarne::app
