#pragma once

#include <memory>
#include <vector>

#include "publisher_sdk/data/json_util.h"
#include "publisher_sdk/messages/plain_log.h"

namespace quandrel::publisher {

using LogList = std::vector<std::shared_ptr<const PlainLog>>;

// The flat object that the service reads: the message's fields, then the device's facts as of now.
Json ToDictionary(const PlainLog& message);

// The form in the data file: each message's fields by name, after a "$type" that names its class.
Json ToStoredList(const LogList& messages);
// An entry that is damaged, or whose "$type" is not a class of message, is left out.
LogList FromStoredList(const Json& stored);

std::shared_ptr<const PlainLog> CopyOf(const PlainLog& message);

}  // namespace quandrel::publisher
