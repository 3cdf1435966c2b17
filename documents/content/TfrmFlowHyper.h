#pragma once
#include "shell/KivraForm.h"

class QTabWidget;
namespace kivra::diagram
{
class DiagramScene;
class DiagramView;
} // namespace kivra::diagram

// "Flow Form(Süreç Formu)": a process shown read-only, its flow chart and, in modes 3 and 11, its lists on
// five more pages. Mode 3 and 11 find the process by its code (DokumanKodu), mode 22 a register row by
// KayitID; a process's register row shows the process's own chart.
class TfrmFlowHyper : public KivraForm
{
    Q_OBJECT
    Q_PROPERTY(QString DokumanKodu MEMBER DokumanKodu)
public:
    static constexpr int FormKodu = 10023;
    explicit TfrmFlowHyper(QWidget* parent = nullptr);

    QString DokumanKodu;
    kivra::db::DataSet* dtAna;
    QList<kivra::db::DataSet*> listeler; // the eleven lists, in the order of the process lists
    kivra::diagram::DiagramScene* sema() const { return sema_; }
    kivra::diagram::DiagramView* gorunum() const { return gorunum_; }
    QTabWidget* sayfalar() const { return sayfalar_; }
    QAction *buyult, *kucult, *gercekBoyut, *yazdir;
    // The zoom level, kept for the whole run of the program.
    static int zoom;

protected:
    void gosterilirken() override;
    void kapanirken() override;

private:
    void semayiYukle();

    kivra::diagram::DiagramScene* sema_;
    kivra::diagram::DiagramView* gorunum_;
    QTabWidget* sayfalar_;
    kivra::db::DataSet* dtSurec_; // the process of a register row (mode 22)
};
