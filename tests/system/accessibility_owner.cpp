// Takes org.a11y.Bus on the session bus, says "ready" on its output once it
// holds the name, and then, as a launcher that stopped or wedged does, never
// answers anything sent to it. With "answer" it answers instead, as a
// working launcher with no screen reader running: both status properties
// are false and there is no accessibility bus to give out.
//   accessibility_owner [answer]   (the bus from DBUS_SESSION_BUS_ADDRESS)
#include <dbus/dbus.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace {

DBusHandlerResult Answer(DBusConnection* connection, DBusMessage* call, void* /*unused*/)
{
    if (dbus_message_get_type(call) != DBUS_MESSAGE_TYPE_METHOD_CALL)
        return DBUS_HANDLER_RESULT_NOT_YET_HANDLED;
    DBusMessage* reply = nullptr;
    if (dbus_message_is_method_call(call, "org.freedesktop.DBus.Properties", "Get")) {
        reply = dbus_message_new_method_return(call);
        DBusMessageIter top{};
        DBusMessageIter variant{};
        dbus_bool_t off = FALSE;
        dbus_message_iter_init_append(reply, &top);
        dbus_message_iter_open_container(&top, DBUS_TYPE_VARIANT, "b", &variant);
        dbus_message_iter_append_basic(&variant, DBUS_TYPE_BOOLEAN, &off);
        dbus_message_iter_close_container(&top, &variant);
    } else {
        reply = dbus_message_new_error(call, DBUS_ERROR_NOT_SUPPORTED, "no accessibility bus");
    }
    dbus_connection_send(connection, reply, nullptr);
    dbus_message_unref(reply);
    return DBUS_HANDLER_RESULT_HANDLED;
}

}  // namespace

int main(int argc, char** argv)
{
    const bool answering = argc > 1 && std::strcmp(argv[1], "answer") == 0;
    DBusError error{};
    dbus_error_init(&error);
    DBusConnection* connection = dbus_bus_get_private(DBUS_BUS_SESSION, &error);
    if (connection == nullptr) {
        std::fprintf(stderr, "accessibility_owner: no session bus: %s\n", error.message);
        return 1;
    }
    dbus_connection_set_exit_on_disconnect(connection, TRUE);
    if (dbus_bus_request_name(connection, "org.a11y.Bus", DBUS_NAME_FLAG_DO_NOT_QUEUE, &error) !=
        DBUS_REQUEST_NAME_REPLY_PRIMARY_OWNER) {
        std::fprintf(stderr, "accessibility_owner: org.a11y.Bus is taken\n");
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    if (!answering) {
        // Holds the connection, reads nothing, answers nothing.
        for (;;)
            pause();
    }
    dbus_connection_add_filter(connection, Answer, nullptr, nullptr);
    while (dbus_connection_read_write_dispatch(connection, -1)) {
    }
    return 0;
}
