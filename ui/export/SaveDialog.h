#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <optional>

namespace potmax {

struct ChosenFile {
    QString path; // with the suffix of the chosen type
    int type = 0; // index into the filters
};

// The save dialog of the program (the desktop's own where it has one, else
// Qt's, which the offscreen platform and so the tests always get):
// proposes baseName in the last folder used, one filter a file type;
// suffixes[i] belongs to filters[i]. Asks before replacing a file.
std::optional<ChosenFile> AskSaveFile(QWidget* parent, const QString& title,
                                      const QString& baseName, const QStringList& filters,
                                      const QStringList& suffixes, int defaultType);

// The open dialog of the program, in the same last folder: an existing file
// of one of the filters (all files shown with "*" among them).
std::optional<QString> AskOpenFile(QWidget* parent, const QString& title,
                                   const QStringList& filters);

// path with ".suffix" added unless it already ends so (in any case):
// "a b/misura 1.5" -> "a b/misura 1.5.png", "x.PNG" stays.
QString WithSuffix(const QString& path, const QString& suffix);

} // namespace potmax
