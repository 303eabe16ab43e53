#pragma once

class AppFolderSource;
class MessageBoxPresenter;
class ModalPresenter;
class ProgramLauncher;
class RegistryApi;

// The pieces of the platform that the windows reach through an interface.
// main() wires the real ones; tests wire fakes.
struct Platform
{
    AppFolderSource &folder;
    MessageBoxPresenter &messages;
    ModalPresenter &modal;
    ProgramLauncher &launcher;
    RegistryApi &registry;
};
