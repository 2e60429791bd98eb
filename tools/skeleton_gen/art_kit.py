"""Shared SVG helpers of the figure art modules: the document frame and the outline style.
1 SVG unit = 0.01 world units before a figure's scale; art faces right, light from the top left."""


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w*4}" height="{h*4}" viewBox="0 0 {w} {h}">\n'
            f'{body}</svg>\n')


def outline(colour):
    """A stroke-attribute maker for one figure's outline colour: o() or o(width)."""
    def o(w=2.6):
        return f'stroke="{colour}" stroke-width="{w}" stroke-linejoin="round" stroke-linecap="round"'
    return o
