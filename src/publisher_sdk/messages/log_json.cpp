/*
 * Converts messages to the flat JSON object that is sent and to the list kept in the data file,
 * and reads that list back. Both directions walk the same field list, whose entries point into the
 * message itself. A table ties each class's stored name and runtime type to functions that make a
 * blank message or copy one, so a class must be in the table before it can be copied for sending,
 * stored or restored.
 */
#include "publisher_sdk/messages/log_json.h"

#include <typeindex>

#include "publisher_sdk/messages/custom_logs.h"
#include "publisher_sdk/messages/message_decorator.h"
#include "publisher_sdk/messages/report_logs.h"
#include "publisher_sdk/messages/z_ad_log.h"
#include "publisher_sdk/messages/z_funnel_log.h"
#include "publisher_sdk/messages/z_level_log.h"
#include "publisher_sdk/messages/z_resource_log.h"
#include "publisher_sdk/repos/z_device_info_repo.h"
#include "publisher_sdk/repos/z_player_info_repo.h"
#include "publisher_sdk/repos/zorvin_advertising_id.h"

namespace quandrel::publisher {
namespace {

using namespace MessageDecorator;
using LogPointer = std::shared_ptr<PlainLog>;

struct LogClass {
  std::string_view name;
  std::type_index type;
  LogPointer (*makeBlank)();
  LogPointer (*copy)(const PlainLog&);
};

template <class T>
LogClass Class(std::string_view name) {
  return {name, typeid(T), []() -> LogPointer { return std::make_shared<T>(Blank()); },
          [](const PlainLog& log) -> LogPointer {
            // The cast holds only because CopyOf picks the row by the message's exact runtime
            // type.
            return std::make_shared<T>(static_cast<const T&>(log));
          }};
}

// The only classes that the data file can ask for.
const LogClass kLogClasses[] = {
    Class<ZLevelLog>("ZLevelLog"),         Class<ZAdLog>("ZAdLog"),
    Class<ZResourceLog>("ZResourceLog"),   Class<ZSessionLog>("ZSessionLog"),
    Class<ZRetentionLog>("ZRetentionLog"), Class<ZEventLog>("ZEventLog"),
    Class<ZFunnelLog>("ZFunnelLog"),       Class<ZFilteredFunnelLog>("ZFilteredFunnelLog"),
    Class<ZPropertyLog>("ZPropertyLog")};

// Key is deduced from the member alone, so the wanted value converts to the member's type. A
// derived class does not match its base's row, which is why ZFilteredFunnelLog has its own.
template <class Key>
const LogClass& FindClass(Key LogClass::* member, std::type_identity_t<Key> wanted) {
  const auto found = std::ranges::find(kLogClasses, wanted, member);
  if (found == std::end(kLogClasses)) throw ZSdkException("not a class of message");
  return *found;
}

// One list of fields serves reading and writing; these callers only read through it.
LogFields FieldsOf(const PlainLog& message) { return const_cast<PlainLog&>(message).Fields(); }

Json ValueOf(const LogField& field) {
  return std::visit([](const auto* value) { return JsonUtil::Encode(*value); }, field.value);
}

std::string StoredName(const LogField& field) {
  // "pName$" is stored as "pName", and "uuid" stays whole because find gives npos. The fields of
  // one message must differ before the "$", or the later one overwrites the earlier in the file.
  return std::string(field.key.substr(0, field.key.find('$')));
}

// A message's own field wins over a device fact with the same full key, markers included, so this
// has to run after the fields are in.
void AddDeviceFacts(Json& map) {
  const ZDeviceInfoRepo& device = ZDeviceInfoRepo::Instance();
  const LocalDate installDay = DateTime::Midnight(ZPlayerInfoRepo::FirstLoginDate()).InUtc().Date();
  PutIfAbsent(map, AsDistKey("accountId"), ZPlayerInfoRepo::AccountID());
  PutIfAbsent(map, AsSortKey("installVersion"), ZPlayerInfoRepo::InstallVersion());
  PutIfAbsent(map, AsSortKey("installDay"), ZTime::DateToString(installDay));
  PutIfAbsent(map, "deviceId", device.deviceId);
  PutIfAbsent(map, "deviceOs", device.deviceOs);
  PutIfAbsent(map, "deviceName", device.deviceName);
  PutIfAbsent(map, "deviceModel", device.deviceModel);
  PutIfAbsent(map, "screenWidth", device.screenWidth);
  PutIfAbsent(map, "screenHeight", device.screenHeight);
  PutIfAbsent(map, "screenDpi", device.screenDpi);
  PutIfAbsent(map, "deviceGpu", device.deviceGpu);
  PutIfAbsent(map, "deviceCpu", device.deviceCpu);
  PutIfAbsent(map, "language", device.language);
  PutIfAbsentAndNotNull(map, "advertisingId", ZorvinAdvertisingId::Value());
  PutIfAbsent(map, "idFv", device.idfv);
}

// Starts from a blank message, so restoring does not count it a second time, and writes through
// the field pointers. A missing "$type" throws, while a missing field reaches Decode as null.
LogPointer FromStored(const Json& stored) {
  LogPointer message =
      FindClass(&LogClass::name, stored.at("$type").get<std::string>()).makeBlank();
  for (const LogField& field : message->Fields()) {
    const Json json = stored.value(StoredName(field), Json());
    std::visit([&]<class T>(T* value) { *value = JsonUtil::Decode<T>(json); }, field.value);
  }
  return message;
}

}  // namespace

Json ToDictionary(const PlainLog& message) {
  Json map = Json::object();
  for (const LogField& field : FieldsOf(message)) {
    // kIgnore matches neither line, so clientCreateDate and logValid stay out of the sent object.
    // Put throws if a key occurs twice.
    if (field.option == kAlways) Put(map, std::string(field.key), ValueOf(field));
    if (field.option == kRemoveIfNull) PutIfNotNull(map, std::string(field.key), ValueOf(field));
  }
  AddDeviceFacts(map);
  return map;
}

Json ToStoredList(const LogList& messages) {
  Json list = Json::array();
  for (const auto& pointer : messages) {
    const PlainLog& message = *pointer;
    Json& stored = list.emplace_back();
    stored["$type"] = FindClass(&LogClass::type, typeid(message)).name;
    // The option is not looked at here: nulls and kIgnore fields are stored too, so a restored
    // message keeps its creation time.
    for (const LogField& field : FieldsOf(message)) stored[StoredName(field)] = ValueOf(field);
  }
  return list;
}

LogList FromStoredList(const Json& stored) {
  LogList messages;
  // Each entry has its own guard, so a bad one does not cost the rest.
  for (const Json& entry : stored) Swallowing([&] { messages.push_back(FromStored(entry)); });
  return messages;
}

std::shared_ptr<const PlainLog> CopyOf(const PlainLog& message) {
  // typeid on the reference gives the runtime class, so the copy keeps the derived fields. A class
  // that is not in the table throws.
  return FindClass(&LogClass::type, typeid(message)).copy(message);
}

}  // namespace quandrel::publisher
