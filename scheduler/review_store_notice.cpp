#include "scheduler/review_store_notice.h"

#include "common/my_messages.h"
#include "platform/codepage.h"
#include "platform/message_box.h"
#include "scheduler/scheduler.h"

bool UnreadableStoreNotice::Tell(QObject* owner, const Scheduler& store) {
    if (told_ || store.Status() != Scheduler::kNotOpened) return false;
    told_ = true;
    platform::MessageBox(owner, Text(store.DatabasePath()), myMessages.Lookup("Error"),
                         platform::MbButtons::Ok, platform::MbIcon::Warning);
    return true;
}

QString UnreadableStoreNotice::Text(const std::string& path) {
    return myMessages.Lookup("Review_Store_Unreadable") + "\n\n" +
           platform::FromSystemCodePage(path);
}
