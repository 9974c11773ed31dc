#pragma once

#include <QObject>

// Every file chooser of the program, the toolkit's own ones included (the picture
// chooser, the print dialog's output file), lists names only: the detail view would show
// type names and dates in the platform's language and date format, not the program's.
class FileDialogNames : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Watches the application's widgets from now on.
    static void install(QObject *application);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
