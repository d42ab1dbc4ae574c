#include "accessibility_bus.h"

#include <dbus/dbus.h>
#include <sys/stat.h>

#include <QByteArray>
#include <QtGlobal>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

namespace vocora {
namespace {

using Clock = std::chrono::steady_clock;

// The whole probe's bound: long enough for a busy owner that works, short
// enough that a user does not notice it.
constexpr std::chrono::milliseconds ProbeTime{400};

constexpr const char* BusName = "org.freedesktop.DBus";
constexpr const char* OwnerName = "org.a11y.Bus";

struct ConnectionDeleter {
    void operator()(DBusConnection* connection) const
    {
        dbus_connection_close(connection);
        dbus_connection_unref(connection);
    }
};
struct MessageDeleter {
    void operator()(DBusMessage* message) const { dbus_message_unref(message); }
};
using Connection = std::unique_ptr<DBusConnection, ConnectionDeleter>;
using Message = std::unique_ptr<DBusMessage, MessageDeleter>;

// The session bus as libdbus would find it, except that none is ever
// autolaunched: without an address or the user's bus socket there is no bus
// to ask, and the probe must not leave a new one behind.
std::string SessionBusAddress()
{
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (address != nullptr && *address != '\0')
        return address;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime == nullptr || *runtime == '\0')
        return {};
    const std::string socket = std::string(runtime) + "/bus";
    struct stat info {};
    if (::stat(socket.c_str(), &info) != 0 || !S_ISSOCK(info.st_mode))
        return {};
    char* escaped = dbus_address_escape_value(socket.c_str());
    if (escaped == nullptr)
        return {};
    std::string result = std::string("unix:path=") + escaped;
    dbus_free(escaped);
    return result;
}

enum class Reply { Got, Failed, Unanswered };

struct Answer {
    Reply Kind = Reply::Failed;
    Message Body;
};

// One call, waiting no longer than the probe has left.
Answer Ask(DBusConnection* connection, DBusMessage* call, Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0)
        return {Reply::Unanswered, nullptr};
    DBusError error;
    dbus_error_init(&error);
    Message reply(dbus_connection_send_with_reply_and_block(connection, call,
                                                            static_cast<int>(left.count()), &error));
    Answer answer{Reply::Got, std::move(reply)};
    if (dbus_error_is_set(&error) != 0) {
        answer.Kind = dbus_error_has_name(&error, DBUS_ERROR_NO_REPLY) != 0 ? Reply::Unanswered
                                                                            : Reply::Failed;
        dbus_error_free(&error);
    }
    return answer;
}

Message BusCall(const char* method)
{
    return Message(dbus_message_new_method_call(BusName, "/org/freedesktop/DBus", BusName, method));
}

// Whether anyone holds the owner's name; the bus itself answers this, and
// asking it starts no one.
Answer OwnerIsThere(DBusConnection* connection, Clock::time_point deadline)
{
    Message call = BusCall("NameHasOwner");
    if (!call || dbus_message_append_args(call.get(), DBUS_TYPE_STRING, &OwnerName,
                                          DBUS_TYPE_INVALID) == 0)
        return {Reply::Failed, nullptr};
    Answer answer = Ask(connection, call.get(), deadline);
    dbus_bool_t owned = 0;
    if (answer.Kind == Reply::Got &&
        (dbus_message_get_args(answer.Body.get(), nullptr, DBUS_TYPE_BOOLEAN, &owned,
                               DBUS_TYPE_INVALID) == 0 ||
         owned == 0))
        answer.Kind = Reply::Failed;
    return answer;
}

// The very read Qt's bridge makes first; an error answer is an answer too.
Reply OwnerAnswers(DBusConnection* connection, Clock::time_point deadline)
{
    Message call(dbus_message_new_method_call(OwnerName, "/org/a11y/bus",
                                              "org.freedesktop.DBus.Properties", "Get"));
    const char* interface = "org.a11y.Status";
    const char* property = "IsEnabled";
    if (!call || dbus_message_append_args(call.get(), DBUS_TYPE_STRING, &interface,
                                          DBUS_TYPE_STRING, &property, DBUS_TYPE_INVALID) == 0)
        return Reply::Failed;
    // An owner that left meanwhile is not started again for this.
    dbus_message_set_auto_start(call.get(), 0);
    return Ask(connection, call.get(), deadline).Kind;
}

// True when the session bus or the owner did not answer in time.
bool OwnerIsSilent()
{
    const std::string address = SessionBusAddress();
    if (address.empty())
        return false;
    const Clock::time_point deadline = Clock::now() + ProbeTime;
    Connection connection(dbus_connection_open_private(address.c_str(), nullptr));
    if (!connection)
        return false;
    // Hello by hand rather than dbus_bus_register, whose wait has no bound.
    Message hello = BusCall("Hello");
    if (!hello)
        return false;
    const Reply registered = Ask(connection.get(), hello.get(), deadline).Kind;
    if (registered != Reply::Got)
        return registered == Reply::Unanswered;
    const Reply owner = OwnerIsThere(connection.get(), deadline).Kind;
    if (owner != Reply::Got)
        return owner == Reply::Unanswered;
    return OwnerAnswers(connection.get(), deadline) == Reply::Unanswered;
}

void SetUnlessSet(const char* name)
{
    if (!qEnvironmentVariableIsSet(name))
        qputenv(name, QByteArrayLiteral("1"));
}

}  // namespace

void AvoidUnansweredAccessibilityBus()
{
    // Neither bridge can wait then: set by the user, or inherited from the
    // Vocora program that started this one after its own probe.
    if (qEnvironmentVariableIsSet("NO_AT_BRIDGE") &&
        qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"))
        return;
    if (OwnerIsSilent()) {
        SetUnlessSet("NO_AT_BRIDGE");
        SetUnlessSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON");
    }
}

}  // namespace vocora
