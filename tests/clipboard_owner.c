/* Another X client that takes the clipboard with a text and answers requests
 * for it only when told: a stuck or slow owner, as on real desktops.
 *
 * Usage: clipboard_owner TEXT
 * Writes "owner" once it owns the clipboard and "request" for each request it
 * holds back. Reads commands from standard input: "answer" answers the held
 * requests and every later one at once; end of input quits. */

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <stdio.h>
#include <string.h>
#include <sys/select.h>
#include <unistd.h>

enum
{
    MAX_HELD = 256
};

static Display* dpy;
static Atom targetsAtom, utf8Atom, textAtom, plainAtom;
static const char* text;

static void Answer(const XSelectionRequestEvent* req)
{
    XSelectionEvent reply;
    memset(&reply, 0, sizeof(reply));
    reply.type = SelectionNotify;
    reply.requestor = req->requestor;
    reply.selection = req->selection;
    reply.target = req->target;
    reply.time = req->time;
    /* Old clients name no property: the target is the property then. */
    reply.property = req->property != None ? req->property : req->target;

    if (req->target == targetsAtom)
    {
        Atom targets[] = {targetsAtom, utf8Atom, XA_STRING, textAtom, plainAtom};
        XChangeProperty(dpy, req->requestor, reply.property, XA_ATOM, 32, PropModeReplace,
                        (unsigned char*)targets, sizeof(targets) / sizeof(targets[0]));
    }
    else if (req->target == utf8Atom || req->target == XA_STRING || req->target == textAtom ||
             req->target == plainAtom)
    {
        Atom type = req->target == textAtom ? utf8Atom : req->target;
        XChangeProperty(dpy, req->requestor, reply.property, type, 8, PropModeReplace,
                        (const unsigned char*)text, (int)strlen(text));
    }
    else
        reply.property = None; /* refused */

    XSendEvent(dpy, req->requestor, False, 0, (XEvent*)&reply);
    XFlush(dpy);
}

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        fprintf(stderr, "usage: clipboard_owner TEXT\n");
        return 2;
    }
    text = argv[1];
    dpy = XOpenDisplay(NULL);
    if (!dpy)
    {
        fprintf(stderr, "clipboard_owner: no display\n");
        return 1;
    }
    targetsAtom = XInternAtom(dpy, "TARGETS", False);
    utf8Atom = XInternAtom(dpy, "UTF8_STRING", False);
    textAtom = XInternAtom(dpy, "TEXT", False);
    plainAtom = XInternAtom(dpy, "text/plain;charset=utf-8", False);
    Atom clipboard = XInternAtom(dpy, "CLIPBOARD", False);

    Window win = XCreateSimpleWindow(dpy, DefaultRootWindow(dpy), 0, 0, 1, 1, 0, 0, 0);
    /* The selection is taken at a real server time, which a property change
     * tells. */
    XSelectInput(dpy, win, PropertyChangeMask);
    XChangeProperty(dpy, win, XA_WM_NAME, XA_STRING, 8, PropModeAppend, NULL, 0);
    XEvent ev;
    do
        XNextEvent(dpy, &ev);
    while (ev.type != PropertyNotify);
    XSetSelectionOwner(dpy, clipboard, win, ev.xproperty.time);
    if (XGetSelectionOwner(dpy, clipboard) != win)
    {
        fprintf(stderr, "clipboard_owner: could not take the clipboard\n");
        return 1;
    }
    printf("owner\n");
    fflush(stdout);

    XSelectionRequestEvent held[MAX_HELD];
    int heldCount = 0;
    int answering = 0;
    const int xfd = ConnectionNumber(dpy);
    for (;;)
    {
        while (XPending(dpy))
        {
            XNextEvent(dpy, &ev);
            if (ev.type != SelectionRequest)
                continue;
            if (answering)
                Answer(&ev.xselectionrequest);
            else if (heldCount < MAX_HELD)
            {
                held[heldCount++] = ev.xselectionrequest;
                printf("request\n");
                fflush(stdout);
            }
        }

        fd_set fds;
        FD_ZERO(&fds);
        FD_SET(xfd, &fds);
        FD_SET(0, &fds);
        if (select(xfd + 1, &fds, NULL, NULL, NULL) < 0)
            return 1;
        if (FD_ISSET(0, &fds))
        {
            char line[64];
            if (!fgets(line, sizeof(line), stdin))
                return 0;
            if (strncmp(line, "answer", 6) == 0)
            {
                answering = 1;
                for (int n = 0; n < heldCount; n++)
                    Answer(&held[n]);
                heldCount = 0;
            }
        }
    }
}
