#pragma once

class AppFolderSource;
class FileChooser;
class MessageBoxPresenter;
class ModalPresenter;
class ProgramLauncher;
class RegistryApi;

// The pieces of the platform that the windows reach through an interface.
// One object, made by main() with the real ones (tests make it with fakes)
// and handed to whatever needs a piece of it.
struct Platform
{
    AppFolderSource &folder;
    MessageBoxPresenter &messages;
    ModalPresenter &modal;
    ProgramLauncher &launcher;
    RegistryApi &registry;
    FileChooser &files;
};
