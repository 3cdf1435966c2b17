#pragma once
#include <QDialog>

class QLabel;

// "Mesaj...": three lines of text and a "Tamam" button.
class TfrmMessages : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmMessages(QWidget* parent = nullptr);
    void satirlar(const QString& satir1, const QString& satir2, const QString& satir3);
    QStringList metinler() const;

private:
    QLabel* lines_[3];
};
