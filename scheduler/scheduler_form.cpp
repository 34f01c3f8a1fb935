#include "scheduler/scheduler_form.h"

#include "common/settings.h"

TSchedulerForm* SchedulerForm = nullptr;

TSchedulerForm::TSchedulerForm(QWidget* owner) : QDialog(owner) {
    setObjectName("SchedulerForm");
    setWindowTitle(QString::fromUtf8("Повторение"));
    scheduler = std::make_unique<Scheduler>(settings.DataFolder);
    FormCreate();
}

TSchedulerForm::~TSchedulerForm() {
    if (SchedulerForm == this) SchedulerForm = nullptr;
}

void TSchedulerForm::FormCreate() {
    if (settings.InterfaceLanguage == "eng") setWindowTitle("Review");
}
