// Telling the learner that the review store could not be opened or read.
// The review window would only say that no card is due, while the learned
// cards are out of reach: the learner is told once a run, the first time the
// window opens, naming the file. The file itself is left as it is.
#pragma once

#include <QObject>
#include <QString>
#include <string>

class Scheduler;

class UnreadableStoreNotice {
public:
    // Shows the box (owned by owner) when the store is not usable and the
    // learner has not been told this run; true when it was shown.
    bool Tell(QObject* owner, const Scheduler& store);
    // The box's text for the store file at path, in the interface language.
    static QString Text(const std::string& path);

private:
    bool told_ = false;
};
