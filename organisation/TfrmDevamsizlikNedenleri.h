#pragma once
#include "shell/KivraListeForm.h"

// "Devamsızlık Nedenleri": the reasons an attendance row names. Opened from the personnel card, whose
// rights guard the changes made here.
class TfrmDevamsizlikNedenleri : public KivraListeForm
{
    Q_OBJECT
public:
    explicit TfrmDevamsizlikNedenleri(QWidget* parent = nullptr);

    kivra::widgets::DataNavigator* gezgin() const { return gezgin_; }

protected:
    void gosterilirken() override;
    void kapanirken() override;

private:
    kivra::widgets::DataNavigator* gezgin_;
};
