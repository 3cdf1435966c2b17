#pragma once
#include "shell/KivraForm.h"

class QButtonGroup;
class QPushButton;
namespace kivra::widgets
{
class CardBinding;
}

// "Dokuman Revizyonları": a free revision of a document in force, without approval steps. "Tamam" keeps
// the row as it was in the archive (DOKUMANREVIZE) and saves the edited header in one unit of work, then
// opens the content editor of the document's format in its free-revision mode.
class TfrmRevizeDokuman1 : public KivraForm
{
    Q_OBJECT
public:
    explicit TfrmRevizeDokuman1(QWidget* parent = nullptr);

    kivra::db::DataSet* dtDokuman() const { return dtDokuman_; }
    QButtonGroup* formatSecimi() const { return format_; }
    QPushButton* tamamDugmesi() const { return tamam_; }

    void tamam();
    void tipSec();
    void grupSec();

public slots:
    void reject() override;

protected:
    void gosterilirken() override;
    void kapanirken() override;
    void cikis() override;

private:
    kivra::db::DataSet* dtDokuman_;
    kivra::widgets::CardBinding* kart_;
    QButtonGroup* format_;
    QPushButton* tamam_;
};
