#pragma once

namespace dh {

class BuiltinResources;
class ConfigStore;
class LocalizationManager;
class DataTableManager;
class EventPool;
class ProcedureManager;
class SettingsStore;
class UIFormManager;
class WebRequestService;

// The application framework's services, one of each for the process, and the
// framework update that drives them once per frame in the world's Framework phase:
// first the events fired before it, then web answers, form loads and the procedure.
class Framework {
public:
    // Hooks the update into the current world's frame; again on the same world it
    // does nothing.
    static void Start();
    static bool IsStarted();
    static void Update();

    static BuiltinResources& Resource();
    static EventPool& Event();
    static ProcedureManager& Procedure();
    static SettingsStore& Setting();
    static DataTableManager& DataTable();
    static ConfigStore& Config();
    static LocalizationManager& Localization();
    static UIFormManager& UI();
    static WebRequestService& WebRequest();

    // Unhooks and replaces every service with a fresh one, dropping queued events,
    // pending requests and open forms without calling their hooks.
    static void Reset();
};

}  // namespace dh
