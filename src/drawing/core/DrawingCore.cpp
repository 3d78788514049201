// The drawing core library; its routines live in the files beside this one.
namespace cambrel {
int DrawingCoreLibraryAnchor = 0;
}
