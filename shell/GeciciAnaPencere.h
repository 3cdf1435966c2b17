#pragma once
#include <QMainWindow>

// Stands in for the main window until the main window with the ribbon is registered.
class GeciciAnaPencere : public QMainWindow
{
    Q_OBJECT
public:
    explicit GeciciAnaPencere(QWidget* parent = nullptr);
};
