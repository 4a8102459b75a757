#pragma once

#include <QString>

#include <optional>

class QWidget;

enum class MsgIcon { Information, Exclamation };
enum class MsgButtons { Ok, YesNo };
enum class MsgAnswer { Ok, Yes, No };

// What a file dialog starts with. An empty field is left to the toolkit.
struct FileRequest {
    QString title;
    QString name;   // preset file name (may hold a full path)
    QString filter; // for example "*.txt"; empty for no filter
    QString folder; // initial folder
};

// Every message box, file dialog and viewer start of the programs goes through this seam, so
// that tests can answer them and check exactly what was asked.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    // Texts use CR LF or CR between lines. With Yes and No, Yes is the default button.
    virtual MsgAnswer message(QWidget* parent, const QString& text, const QString& title,
                              MsgIcon icon, MsgButtons buttons) = 0;
    // The chosen path, or nothing when the user cancelled.
    virtual std::optional<QString> open_file(QWidget* parent, const FileRequest& request) = 0;
    virtual std::optional<QString> save_file(QWidget* parent, const FileRequest& request) = 0;
    // Starts the desktop's viewer for the file without waiting; false when it could not start.
    virtual bool open_in_viewer(const QString& path) = 0;
};

// The real message boxes, Qt's file dialogs and the desktop's viewer.
class RealDialogs : public Dialogs {
public:
    MsgAnswer message(QWidget* parent, const QString& text, const QString& title, MsgIcon icon,
                      MsgButtons buttons) override;
    std::optional<QString> open_file(QWidget* parent, const FileRequest& request) override;
    std::optional<QString> save_file(QWidget* parent, const FileRequest& request) override;
    bool open_in_viewer(const QString& path) override;
};
