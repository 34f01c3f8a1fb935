// The review window: due cards of the review store, one at a time.
#pragma once

#include <QDialog>
#include <memory>

#include "scheduler/scheduler.h"

class TSchedulerForm : public QDialog {
    Q_OBJECT
public:
    explicit TSchedulerForm(QWidget* owner = nullptr);
    ~TSchedulerForm() override;

    void FormCreate();

    // The one review store, open for the whole run.
    std::unique_ptr<Scheduler> scheduler;
};

extern TSchedulerForm* SchedulerForm;
