// The runtime's classes, declared for headers that only name them; and the classes of the layers above
// that the runtime reaches only through pointers it never looks into.
#pragma once

#include <cstdint>

namespace morvaine {

class Alert;
class AttributeIndex;
class ConfirmAlert;
class CustomAlert;
class DataBeginSubscriber;
class DataEndSubscriber;
class DatabaseEvent;
class DatabaseKey;
class DatabaseSubscriber;
class DeleteElementSubscriber;
class EditElementSubscriber;
class ElementEditEvent;
class ElementVuve;
class ErrorAlert;
class Event;
class EventKey;
class File3DEvent;
class FileEvent;
class HostEnvironment;
class HostEvent;
class Message;
class ModuleEvent;
class ModuleSubscriber;
class NotifyAlert;
class PackageProject;
class ProgressMonitor;
class ProgressWindow;
class ProjectEvent;
class ProjectServices;
class ProjectSubscriber;
class Publisher;
class Receiver;
class Subscriber;
class User;
class WarnAlert;
class element_id;

// Of the foundation.
class Package;
class PackageStore;

// Of the project, library and element layers; made and used there, handed through the runtime.
class Drawing;
class Element;
class Library;
class Navigator;
class Plan;
class Specification;

}  // namespace morvaine
