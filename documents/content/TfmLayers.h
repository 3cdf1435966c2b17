#pragma once
#include "platform/cad/Drawing.h"

#include <QDialog>

#include <functional>

class QTableWidget;

// The layers of a drawing: on, frozen, colour and plot per layer. Every change shows at once; "Cancel"
// gives every layer back the state it had when the dialog opened.
class TfmLayers : public QDialog
{
    Q_OBJECT
public:
    explicit TfmLayers(QWidget* parent = nullptr);

    enum Sutun { Ad, Acik, Donuk, Renk, Cizim };
    // Shows the layers of `drawing`; `uygula` redraws the view after each change.
    void katmanlariGoster(kivra::cad::Drawing* drawing, std::function<void()> uygula);
    // A click on a row's cell, as the user gives it.
    void hucreTikla(int satir, int sutun);
    QTableWidget* liste() const { return liste_; }
    // The colour dialog; tests answer it in its place.
    std::function<QColor(const QColor&)> renkSec;

    void done(int result) override;

private:
    void satiriYaz(int satir);

    QTableWidget* liste_;
    kivra::cad::Drawing* drawing_ = nullptr;
    std::function<void()> uygula_;
    QList<kivra::cad::Layer> ilk_;
    static QRect sinirlar_;
};
